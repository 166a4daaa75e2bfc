/*
 * Implements the deterministic source. splitmix64 expands the seed into the four state words,
 * next() advances them, and every other method derives its value from next().
 */
#include "Random.h"

#include <cmath>

namespace Brenvik
{
namespace Generator
{

namespace
{

std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random(std::uint64_t seed)
{
    for (auto& word : state_)
        word = splitmix64(seed);
}

std::uint64_t Random::next()
{
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::uniform(int low, int high)
{
    // The range is computed in long long, so high − low cannot overflow int; uniform(INT_MIN,
    // INT_MAX) gives a range of 2^32.
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<long long>(high) - low) + 1;
    return static_cast<int>(low + static_cast<long long>(next() % range));
}

double Random::real()
{
    // The top 53 bits divided by 2^53 give a value in [0, 1) that a double represents exactly.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::normal(double mean, double deviation)
{
    // Box-Muller; one value per call keeps the sequence simple to follow.
    const double u1 = 1.0 - real();
    const double u2 = real();
    // u1 = 1 − real() lies in (0, 1], so the log never sees zero. Each call uses two draws.
    return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

bool Random::chance(double probability)
{
    return real() < probability;
}

} // namespace Generator
} // namespace Brenvik

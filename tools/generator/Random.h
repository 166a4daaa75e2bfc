#pragma once

#include <cstdint>
#include <vector>

namespace Brenvik
{
namespace Generator
{

// A deterministic random source (xoshiro256**, seeded through splitmix64). The same seed gives
// the same sequence on every platform and standard library; nothing here uses <random>'s
// distributions, whose results differ between implementations.
class Random
{
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [low, high]; low <= high.
    int uniform(int low, int high);
    // Uniform in [0, 1).
    double real();
    // Normal with the given mean and standard deviation.
    double normal(double mean, double deviation);
    bool chance(double probability);

    template <class T> const T& pick(const std::vector<T>& values)
    {
        return values[static_cast<std::size_t>(uniform(0, static_cast<int>(values.size()) - 1))];
    }

    template <class T> void shuffle(std::vector<T>& values)
    {
        for (std::size_t i = values.size(); i > 1; --i)
            std::swap(values[i - 1], values[static_cast<std::size_t>(uniform(0, static_cast<int>(i) - 1))]);
    }

private:
    std::uint64_t state_[4];
};

} // namespace Generator
} // namespace Brenvik

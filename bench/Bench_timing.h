#pragma once

#include <algorithm>
#include <chrono>
#include <type_traits>
#include <vector>

// The median wall-clock time in milliseconds of `runs` calls of run (at least one). What run
// returns is destroyed after its sample is taken, so a page's destructor stays out of the timing.
template <typename Run> double median_ms(const Run& run, int runs)
{
    std::vector<double> samples;
    for (int i = 0; i < std::max(1, runs); ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        if constexpr (std::is_void_v<decltype(run())>)
        {
            run();
            samples.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        else
        {
            const auto made = run();
            samples.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Benchmarks report ratios between two timings of one run, which mean the same on any machine.
#pragma once

#include <functional>

namespace bench {

/// The limit that a ratio has to keep.
struct Target {
    double limit;
    bool isUpperLimit;
};

constexpr Target atMost(double limit) {
    return {limit, true};
}

constexpr Target atLeast(double limit) {
    return {limit, false};
}

/// A static instance adds a benchmark to the program. `measure` returns the ratio.
struct Benchmark {
    Benchmark(const char* description, Target target, double (*measure)());
};

/// The seconds that the fastest of `runs` calls takes.
double bestTime(const std::function<void()>& work, int runs = 5);

} // namespace bench

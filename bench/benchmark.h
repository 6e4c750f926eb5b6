// Benchmarks report ratios between two timings of one run, which mean the same on any machine.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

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

/// The least that the hardware and GDI allow for the measured path: what it stands for, and the limit that
/// the path's time over it has to keep, if any.
struct Bound {
    const char* description;
    std::optional<Target> target;
};

/// What a benchmark with a bound measured: the ratio of its description, and the path's time over the bound.
struct Result {
    double ratio;
    double overBound;
};

/// A static instance adds a benchmark to the program. `measure` returns the ratio, or with a bound the
/// result.
struct Benchmark {
    Benchmark(const char* description, Target target, double (*measure)());
    Benchmark(const char* description, Target target, Bound bound, Result (*measure)());
};

/// How many rounds the timings in turns take by default: enough that each piece of work has some undisturbed.
constexpr int kRounds = 9;

/// The seconds that one call of `work` takes.
double timeOf(const std::function<void()>& work);

/// The seconds that the fastest of `runs` calls takes.
double bestTime(const std::function<void()>& work, int runs = 5);

/// The seconds of the fastest call of each piece of work, in the order given. Each round calls every piece
/// once, in turns, so that a busy moment of the machine falls on all of them alike and not on one alone.
template <class... Work>
std::array<double, sizeof...(Work)> bestTimesInTurns(int rounds, const Work&... work) {
    std::array<double, sizeof...(Work)> best;
    best.fill(HUGE_VAL);
    for (int round = 0; round < rounds; ++round) {
        size_t piece = 0;
        ((best[piece] = std::min(best[piece], timeOf(work)), ++piece), ...);
    }
    return best;
}

} // namespace bench

// Runs every benchmark, or those whose description holds the first argument. Fails when one misses its
// target, or its bound's.
#include "benchmark.h"

#include "frame/tqui_app.h"
#include "support/scratch_registry.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace bench {
namespace {

// Both constructors of Benchmark reduce their arguments to this one form, so run needs to know
// only one kind of measure.
struct Entry {
    const char* description;
    Target target;
    std::optional<Bound> bound;
    std::function<Result()> measure;
};

// The list is made on the first call, so static Benchmark instances in other source files can add
// to it whatever order they are initialized in.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

/// Prints one line of the report, and answers whether the ratio keeps its target.
bool report(double ratio, const std::optional<Target>& target, const char* description) {
    if (!target) {
        std::printf("%-6s %7.2f  %-15s  %s\n", "", ratio, "(no limit)", description);
        return true;
    }
    const auto [limit, isUpperLimit] = *target;
    // The limit itself still keeps the target: 1.2 meets at most 1.2, and 1.25 misses it. A ratio
    // that is not a number fails both comparisons and counts as missed.
    const bool met = isUpperLimit ? ratio <= limit : ratio >= limit;
    std::printf("%-6s %7.2f  (%-8s %4.1f)  %s\n", met ? "met" : "MISSED", ratio,
                isUpperLimit ? "at most" : "at least", limit, description);
    return met;
}

bool run(const Entry& entry) {
    const ScratchRegistry registry;
    const Result result = entry.measure();
    bool met = report(result.ratio, entry.target, entry.description);
    // The bound's line is printed even after a missed target, since &= evaluates report where &&
    // would skip it.
    if (entry.bound)
        met &= report(result.overBound, entry.bound->target,
                      ("  the path / its lower bound, " + std::string(entry.bound->description)).c_str());
    // Shows each result as soon as it is known, also when the output goes to a file or a later
    // benchmark ends the program.
    std::fflush(stdout);
    return met;
}

} // namespace

Benchmark::Benchmark(const char* description, Target target, double (*measure)()) {
    // The 0 is never reported, because run reads overBound only when there is a bound.
    entries().push_back({description, target, std::nullopt, [measure] { return Result{measure(), 0}; }});
}

Benchmark::Benchmark(const char* description, Target target, Bound bound, Result (*measure)()) {
    entries().push_back({description, target, bound, measure});
}

double timeOf(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    // A steady clock is not moved by adjustments of the system time during the work.
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double bestTime(const std::function<void()>& work, int runs) {
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i)
        best = std::min(best, timeOf(work));
    return best;
}

} // namespace bench

int main(int argc, char** argv) {
    theApp.InitInstance();
    bool allMet = true;
    // Without an argument the first test is true and argv[1] is not read. A miss does not stop the
    // loop, so the remaining benchmarks still report.
    for (const auto& entry : bench::entries())
        if (argc < 2 || std::strstr(entry.description, argv[1]))
            allMet &= bench::run(entry);
    return allMet ? 0 : 1;
}

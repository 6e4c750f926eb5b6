// Runs every benchmark, or those whose description holds the first argument. Fails when one misses its
// target.
#include "benchmark.h"

#include "frame/tqui_app.h"
#include "support/scratch_registry.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace bench {
namespace {

struct Entry {
    const char* description;
    Target target;
    double (*measure)();
};

std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

bool run(const Entry& entry) {
    const ScratchRegistry registry;
    const double ratio = entry.measure();
    const auto [limit, isUpperLimit] = entry.target;
    const bool met = isUpperLimit ? ratio <= limit : ratio >= limit;
    std::printf("%-6s %7.2f  (%-8s %4.1f)  %s\n", met ? "met" : "MISSED", ratio,
                isUpperLimit ? "at most" : "at least", limit, entry.description);
    std::fflush(stdout);
    return met;
}

} // namespace

Benchmark::Benchmark(const char* description, Target target, double (*measure)()) {
    entries().push_back({description, target, measure});
}

double bestTime(const std::function<void()>& work, int runs) {
    using Clock = std::chrono::steady_clock;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

} // namespace bench

int main(int argc, char** argv) {
    theApp.InitInstance();
    bool allMet = true;
    for (const auto& entry : bench::entries())
        if (argc < 2 || std::strstr(entry.description, argv[1]))
            allMet &= bench::run(entry);
    return allMet ? 0 : 1;
}

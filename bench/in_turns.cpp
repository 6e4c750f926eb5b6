/*
 * Keeps the fastest single call of each of two pieces of work, run alternately, and returns the
 * ratio of the two.
 */
#include "in_turns.h"

#include "benchmark.h"

#include <algorithm>
#include <limits>

namespace bench {

double bestRatioInTurns(const std::function<void()>& work, const std::function<void()>& reference,
                        int rounds) {
    double bestWork = std::numeric_limits<double>::max();
    double bestReference = std::numeric_limits<double>::max();
    for (int i = 0; i < rounds; ++i) {
        bestWork = std::min(bestWork, bestTime(work, 1));
        bestReference = std::min(bestReference, bestTime(reference, 1));
    }
    // With no rounds both are still the maximum, and this gives 1.
    return bestWork / bestReference;
}

} // namespace bench

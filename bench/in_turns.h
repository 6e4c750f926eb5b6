// Timing two kinds of work in turns, so that both meet the same state of the machine.
#pragma once

#include <functional>

namespace bench {

/// The best time of `work` over the best time of `reference`, the two run one after the other in each of
/// `rounds` rounds.
double bestRatioInTurns(const std::function<void()>& work, const std::function<void()>& reference,
                        int rounds = 7);

} // namespace bench

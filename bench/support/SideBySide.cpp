/*
 * Turns the times summed over the iterations into counters and a label.
 */
#include "bench/support/SideBySide.h"

#include <fmt/format.h>

void SideBySide::Report(double items) {
    const double iterations = static_cast<double>(state.iterations());
    // Both values are divisors below, so without them no counter or label is set.
    if (iterations == 0 || baselineSeconds <= 0) return;
    const double ratio = engineSeconds / baselineSeconds;
    state.counters["ratio"] = ratio;
    state.counters["baseline_us"] = baselineSeconds * 1e6 / iterations;
    // For example, 0.5 s over 100 iterations of 5,000 items gives 1,000 ns per item.
    if (items > 0) state.counters["ns_per_item"] = engineSeconds * 1e9 / iterations / items;
    if (target > 0) {
        state.counters["target"] = target;
        state.SetLabel(fmt::format("{:.2f}x the baseline, target {}x: {}", ratio, target,
                                   ratio <= target ? "met" : "MISSED"));
    } else {
        state.SetLabel(fmt::format("{:.2f}x the baseline", ratio));
    }
}

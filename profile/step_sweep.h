#pragma once
// The convergence mode: the helix sum at one point for a range of angle steps,
// spaced evenly on a logarithmic scale, set against the exact current sheet
// and against the finest step.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "profile/models.h"

namespace trazemo::profile {

struct StepPoint {
    double step = 0;
    PointResult helix;  // the sum at the options' point with this step
};

struct ConvergenceResult {
    std::vector<StepPoint> steps;  // in the order of the sweep
    int finest = 0;                // the index of the finest step
    ModelField sheet;              // the current sheet at the point
};

// Sums at options.zo.from, options.ro.from for every step of options.stepSweep,
// one after the other, each on every core. `progress(done, total)` is called on
// the calling thread as the samples are summed (by the expected counts).
ConvergenceResult ComputeConvergence(const ProfileOptions& options,
                                     const std::function<void(std::int64_t done, std::int64_t total)>& progress);

std::string ConvergenceCsvHeader();
std::vector<std::string> ConvergenceCsvLines(const ConvergenceResult& result, bool fullDigits);

// helix − other, component by component; empty where the helix has no value,
// the other's reason where only the other has none.
Cell Difference(const Cell& helix, const Cell& other);

}  // namespace trazemo::profile

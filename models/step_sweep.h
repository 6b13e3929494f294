#pragma once
// The convergence of the helix sum: the sum at one point for a range of angle
// steps, spaced evenly on a logarithmic scale, set against the exact current
// sheet and against the finest step.

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "models/field.h"
#include "models/outcome.h"
#include "models/point_set.h"
#include "models/winding.h"

namespace trazemo::models {

struct ConvergenceRequest {
    Winding winding;  // its step is not used: the sweep's steps are
    PlanePoint at;
    StepSweep steps;
};

struct StepPoint {
    double step = 0;
    Field helix;  // the sum at the point with this step
    std::int64_t samples = 0;
};

struct ConvergenceResult {
    PlanePoint at;
    std::vector<StepPoint> steps;  // in the order of the sweep
    int finest = 0;                // the index of the finest step
    Field sheet;                   // the current sheet at the point (empty when it cannot be built)
};

// Why a sweep cannot be summed (the command line and the explorer check its
// steps first).
enum class SweepProblem : std::uint8_t {
    StepsNotPositive,  // fewer than two steps, or a step not above 0
    TooManySamples,    // a step whose sample count does not fit the sum's 32-bit counter
};
std::string ProblemText(SweepProblem problem, Language language);
inline std::string FailureText(SweepProblem problem, Language language, char) {
    return ProblemText(problem, language);
}

// Each sum runs on every core, one after the other; progress(done, total) is
// called on the calling thread as the samples are summed. A requested stop
// ends it at once: stopped. Failed with the SweepProblem, or with the Reason
// of a floating-point fault in counting the samples.
Outcome<ConvergenceResult> ComputeConvergence(
    const ConvergenceRequest& request, const std::stop_token& stop,
    const std::function<void(std::int64_t done, std::int64_t total)>& progress = nullptr);

}  // namespace trazemo::models

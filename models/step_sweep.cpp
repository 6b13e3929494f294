#include "models/step_sweep.h"

#include <cmath>

#include "compute/errors.h"
#include "compute/field_inputs.h"
#include "models/model_field.h"

namespace trazemo::models {

namespace {

// The sample count of each step: the sum's own count (ExpectedSampleCount), once
// the true count is known to fit its 32 bits.
Outcome<std::vector<std::int64_t>> SampleCounts(const Winding& winding, const StepSweep& sweep) {
    using Counts = Outcome<std::vector<std::int64_t>>;
    if (sweep.count < 2) return Counts::Failed(SweepProblem::StepsNotPositive);
    const Coil solenoid = SolenoidOf(winding);
    std::vector<std::int64_t> counts;
    try {
        const double L = solenoid.length, p = Pitch(solenoid.TurnsPerMetre());
        for (int i = 0; i < sweep.count; ++i) {
            const double step = sweep.At(i);
            if (!(step > 0) || !std::isfinite(step)) return Counts::Failed(SweepProblem::StepsNotPositive);
            if (!(SampleCount(L, p, step) <= 2147483647)) return Counts::Failed(SweepProblem::TooManySamples);
            counts.push_back(ExpectedSampleCount(L, p, step));
        }
    } catch (const FloatingPointError& error) {
        return Counts::Failed(ReasonOf(error.Fault()));
    }
    return Counts::Finished(std::move(counts));
}

}  // namespace

std::string ProblemText(SweepProblem problem, Language language) {
    const bool english = language == Language::English;
    switch (problem) {
    case SweepProblem::StepsNotPositive:
        return english ? "the step sweep needs two or more steps above 0"
                       : "el barrido necesita dos o más pasos positivos";
    case SweepProblem::TooManySamples:
        return english ? "a step of the sweep gives more than 2147483647 samples"
                       : "un paso del barrido da más de 2147483647 muestras";
    }
    return {};
}

Outcome<ConvergenceResult> ComputeConvergence(
    const ConvergenceRequest& request, const std::stop_token& stop,
    const std::function<void(std::int64_t done, std::int64_t total)>& progress) {
    const StepSweep& sweep = request.steps;
    Outcome<std::vector<std::int64_t>> counts = SampleCounts(request.winding, sweep);
    if (!counts.IsFinished()) return counts.Forward<ConvergenceResult>();
    if (stop.stop_requested()) return Outcome<ConvergenceResult>::Stopped();
    ConvergenceResult result;
    result.at = request.at;
    if (!ProblemFor(request.winding, Model::Sheet)) result.sheet = SheetAt(request.winding, request.at);

    const std::vector<std::int64_t>& expected = counts.Value();
    std::int64_t total = 0;
    for (const std::int64_t count : expected) total += count;
    std::int64_t done = 0;
    for (int i = 0; i < sweep.count; ++i) {
        Winding one = request.winding;
        one.step = sweep.At(i);
        const std::int64_t tick = expected[i] / 10;  // the sum steps every N div 10 samples
        std::int64_t inThisSum = 0;
        SumControl control;
        control.threads = 0;
        control.stop = stop;
        control.onStep = [&] {
            inThisSum += tick;
            if (progress) progress(done + inThisSum, total);
        };
        const Outcome<HelixPoint> sum = HelixAt(one, request.at, control);
        if (!sum.IsFinished()) return sum.Forward<ConvergenceResult>();
        const HelixPoint& helix = sum.Value();
        done += expected[i];
        if (progress) progress(done, total);
        if (one.step < sweep.At(result.finest)) result.finest = i;
        result.steps.push_back(StepPoint{one.step, helix.field, helix.samples});
    }
    if (stop.stop_requested()) return Outcome<ConvergenceResult>::Stopped();
    return Outcome<ConvergenceResult>::Finished(std::move(result));
}

}  // namespace trazemo::models

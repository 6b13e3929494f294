#include "models/step_sweep.h"

#include "compute/field_inputs.h"
#include "models/model_field.h"
#include "models/stop.h"

namespace trazemo::models {

std::optional<ConvergenceResult> ComputeConvergence(
    const ConvergenceRequest& request, const std::stop_token& stop,
    const std::function<void(std::int64_t done, std::int64_t total)>& progress) {
    const StepSweep& sweep = request.steps;
    ConvergenceResult result;
    result.at = request.at;
    if (!ProblemFor(request.winding, Model::Sheet)) result.sheet = SheetAt(request.winding, request.at);

    const double L = Metres(request.winding.lengthCm), p = Pitch(request.winding.turns);
    std::vector<std::int64_t> expected;
    std::int64_t total = 0;
    for (int i = 0; i < sweep.count; ++i) {
        expected.push_back(ExpectedSampleCount(L, p, sweep.At(i)));
        total += expected.back();
    }
    std::int64_t done = 0;
    try {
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
            const HelixPoint helix = HelixAt(one, request.at, control);
            done += expected[i];
            if (progress) progress(done, total);
            if (one.step < sweep.At(result.finest)) result.finest = i;
            result.steps.push_back(StepPoint{one.step, helix.field, helix.samples});
        }
    } catch (const Stopped&) {
        return std::nullopt;
    }
    if (stop.stop_requested()) return std::nullopt;
    return result;
}

}  // namespace trazemo::models

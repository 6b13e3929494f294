#include "compute/running_angle.h"

#include <algorithm>
#include <cmath>

#include "compute/extended.h"
#include "compute/helix_constants.h"

namespace trazemo {

double NextRunningAngle(double theta, double dTheta) { return static_cast<double>(Extended(theta) + dTheta); }

double SampleHeight(double p, double theta) { return static_cast<double>(Extended(p) * theta / kTwoPi); }

double SamplePlan::ThetaAt(std::int64_t index) const {
    const auto end = runs.begin() + runCount;
    const auto after = std::upper_bound(runs.begin(), end, index,
                                        [](std::int64_t i, const AngleRun& run) { return i < run.first; });
    const AngleRun& run = *(after - 1);
    return run.theta + static_cast<double>(index - run.first) * run.delta;
}

namespace {

// The plan is built for |dTheta| and |p|: rounding to nearest is symmetric, so
// a negative step gives the negated angles, and with a negative pitch the same
// heights.
class PlanBuilder {
public:
    PlanBuilder(double pitch, double step, double length, std::int64_t maxSamples)
        : pitch_(pitch), step_(step), length_(length), maxSamples_(maxSamples) {}

    std::optional<SamplePlan> Build();

private:
    bool Beyond(double theta) const { return SampleHeight(pitch_, theta) > length_; }
    // Appends a run; when the sum ends inside it, cuts it at the first sample
    // beyond L and records the count. False when the plan is full.
    bool Append(AngleRun run);
    std::int64_t LastSteadyTerm(double first, double delta, double top) const;

    const double pitch_, step_, length_;
    const std::int64_t maxSamples_;
    SamplePlan plan_;
    bool finished_ = false;
};

// The top of theta's binade: 2^(e+1) for 2^e <= theta < 2^(e+1).
double BinadeTop(double theta) { return std::ldexp(1.0, std::ilogb(theta) + 1); }

bool PlanBuilder::Append(AngleRun run) {
    if (plan_.runCount == SamplePlan::kMaxRuns) return false;
    auto thetaOf = [&run](std::int64_t i) { return run.theta + static_cast<double>(i) * run.delta; };
    if (Beyond(thetaOf(run.count - 1))) {
        // Heights never decrease: the first term beyond L ends the sum.
        std::int64_t low = 0, high = run.count - 1;  // high is beyond L
        while (low < high) {
            const std::int64_t middle = low + (high - low) / 2;
            if (Beyond(thetaOf(middle))) high = middle;
            else low = middle + 1;
        }
        run.count = high + 1;
        plan_.sampleCount = run.first + high;
        plan_.topHeight = SampleHeight(pitch_, thetaOf(high));
        finished_ = true;
    }
    plan_.runs[plan_.runCount++] = run;
    return true;
}

// For terms first + j * delta inside the binade below `top`, each following
// the one before as the sum does: the index of the last such term. Term j + 1
// follows term j while step < top - term j (the exact sum stays in the binade;
// top - term is exact).
std::int64_t PlanBuilder::LastSteadyTerm(double first, double delta, double top) const {
    auto steadyAfter = [&](std::int64_t j) {
        const double term = first + static_cast<double>(j) * delta;  // exact below top, >= top beyond it
        return step_ < top - term;
    };
    std::int64_t j = std::max<std::int64_t>(
        0, static_cast<std::int64_t>((Extended(top) - first - step_) / delta));
    while (steadyAfter(j + 1)) ++j;
    while (j > 0 && !steadyAfter(j)) --j;
    return j + 1;
}

std::optional<SamplePlan> PlanBuilder::Build() {
    std::int64_t k = 1;
    double theta = step_;  // 0 + dTheta is exact
    while (!finished_) {
        if (k > maxSamples_) return std::nullopt;
        if (Beyond(theta)) {
            if (!Append({k, 1, theta, 0})) return std::nullopt;
            break;
        }
        const double top = BinadeTop(theta);
        const double next = NextRunningAngle(theta, step_);
        const double afterNext = NextRunningAngle(next, step_);
        if (!std::isfinite(afterNext)) return std::nullopt;
        if (afterNext < top) {
            // From `next` on, each step inside the binade adds the same amount.
            const double delta = afterNext - next;
            if (!(delta > 0)) return std::nullopt;  // the angle no longer grows
            const std::int64_t last = LastSteadyTerm(next, delta, top);
            AngleRun run{k + 1, last + 1, next, delta};
            if (next - theta == delta) {
                run = {k, last + 2, theta, delta};
            } else if (!Append({k, 1, theta, 0})) {
                return std::nullopt;
            }
            if (!Append(run)) return std::nullopt;
            const double lastTheta = run.theta + static_cast<double>(run.count - 1) * run.delta;
            k = run.first + run.count;
            theta = NextRunningAngle(lastTheta, step_);
        } else {
            if (!Append({k, 1, theta, 0})) return std::nullopt;
            ++k;
            theta = next;
        }
    }
    if (plan_.sampleCount > maxSamples_) return std::nullopt;
    return plan_;
}

}  // namespace

std::optional<SamplePlan> PlanSamples(double p, double dTheta, double L, std::int64_t maxSamples) {
    if (!std::isfinite(p) || !std::isfinite(dTheta) || !(L >= 0) || !std::isfinite(L)) return std::nullopt;
    if (p == 0 || dTheta == 0 || (p > 0) != (dTheta > 0)) return std::nullopt;
    // One sample only, beyond L from the start: not worth a plan.
    if (SampleHeight(std::fabs(p), std::fabs(dTheta)) > L) return std::nullopt;

    std::optional<SamplePlan> plan = PlanBuilder(std::fabs(p), std::fabs(dTheta), L, maxSamples).Build();
    if (plan && dTheta < 0) {
        for (int i = 0; i < plan->runCount; ++i) {
            plan->runs[i].theta = -plan->runs[i].theta;
            plan->runs[i].delta = -plan->runs[i].delta;
        }
    }
    return plan;
}

}  // namespace trazemo

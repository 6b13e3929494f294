#include "compute/fast_helix_field.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <thread>

#include "compute/extended.h"
#include "compute/field_error_bound.h"
#include "compute/field_kernel.h"
#include "compute/helix_constants.h"
#include "compute/ordered_parallel.h"
#include "compute/running_angle.h"
#include "compute/settled_display.h"

namespace trazemo {

const char* FastSumOutcomeName(FastSumOutcome outcome) {
    switch (outcome) {
        case FastSumOutcome::Fast: return "fast";
        case FastSumOutcome::OutsideRange: return "outside range";
        case FastSumOutcome::Untrusted: return "untrusted block";
        case FastSumOutcome::UncertainResult: return "uncertain result";
    }
    return "?";
}

namespace {

// Blocks are the unit of work and of trust; steps are made once a block is in.
constexpr std::int64_t kBlockSamples = std::int64_t{1} << 16;
// Beyond this the reference would run for days; the running angle's exact
// multiples need far less than 2^53.
constexpr std::int64_t kMaxSamples = std::int64_t{1} << 40;
constexpr double kSmallestScale = 0x1p-40;
constexpr double kLargestScale = 0x1p40;

// The range the error bound is worked out for (field_error_bound.h).
bool InRange(double p, double L, double a, double I, double x0, double y0, double z0, double dTheta) {
    for (const double value : {p, L, a, I, x0, y0, z0, dTheta})
        if (!std::isfinite(value)) return false;
    for (const double length : {L, a, x0, y0, z0})
        if (std::fabs(length) > kLargestScale) return false;
    for (const double scale : {p, dTheta})
        if (!(std::fabs(scale) >= kSmallestScale && std::fabs(scale) <= kLargestScale)) return false;
    return true;
}

// The reference steps after every N div 10 samples; when that is 0 or
// negative its 32-bit counter only meets it after wrapping round.
std::int64_t StepPeriod(std::int32_t N) {
    const std::int32_t every = N / 10;
    return every > 0 ? every : (std::int64_t{1} << 32) + every;
}

FieldPartialSums NoSamples() { return {0, 0, 0, 0, 0, std::numeric_limits<double>::infinity()}; }

void Accumulate(FieldPartialSums& into, const FieldPartialSums& block) {
    into.Sx += block.Sx;
    into.Sy += block.Sy;
    into.Sz += block.Sz;
    into.inverseCubes += block.inverseCubes;
    into.inverseSquares += block.inverseSquares;
    into.nearest = std::min(into.nearest, block.nearest);
}

// Samples of block b: 1 + b * kBlockSamples up to the plan's last.
class BlockSummer {
public:
    BlockSummer(const SamplePlan& plan, const FieldKernelInputs& inputs, FieldKernel kernel)
        : plan_(plan), inputs_(inputs), kernel_(kernel) {}

    std::int64_t BlockCount() const { return (plan_.sampleCount + kBlockSamples - 1) / kBlockSamples; }
    std::int64_t LastSampleOf(std::int64_t block) const {
        return std::min(plan_.sampleCount, (block + 1) * kBlockSamples);
    }

    FieldPartialSums operator()(std::int64_t block, AngleTable& table) const {
        const std::int64_t first = 1 + block * kBlockSamples, end = LastSampleOf(block) + 1;
        FieldPartialSums sums = NoSamples();
        const AngleRun* runs = plan_.runs.data();
        const AngleRun* run = std::upper_bound(runs, runs + plan_.runCount, first,
                                               [](std::int64_t i, const AngleRun& r) { return i < r.first; }) -
                              1;
        for (; run != runs + plan_.runCount && run->first < end; ++run) {
            const std::int64_t from = std::max(first, run->first);
            const std::int64_t to = std::min(end, run->first + run->count);
            if (from < to) kernel_(inputs_, *run, from, to, table, sums);
        }
        return sums;
    }

private:
    const SamplePlan& plan_;
    const FieldKernelInputs inputs_;
    const FieldKernel kernel_;
};

int ThreadCount(const FastSumOptions& options) {
    if (options.threads > 0) return options.threads;
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

HelixFieldResult IntegrateHelixFieldFast(const HelixSumInputs& in, const std::function<void()>& step,
                                         const FastSumOptions& options, FastSumReport* reportOut) {
    const auto& [n, L, a, I, x0, y0, z0, dTheta, N] = in;
    FastSumReport unused;
    FastSumReport& report = reportOut ? *reportOut : unused;
    report = {};

    // The reference from the start, leaving out the steps already made.
    auto handOver = [&](FastSumOutcome outcome, std::int64_t stepsMade) {
        report.outcome = outcome;
        report.stepsBeforeReference = stepsMade;
        std::int64_t toSkip = stepsMade;
        return IntegrateHelixFieldReference(in, [&] {
            if (toSkip > 0) --toSkip;
            else if (step) step();
        });
    };

    if (!(n != 0) || !std::isfinite(n)) return handOver(FastSumOutcome::OutsideRange, 0);
    const double p = static_cast<double>(Extended(1) / n);  // as the reference computes it
    if (!InRange(p, L, a, I, x0, y0, z0, dTheta)) return handOver(FastSumOutcome::OutsideRange, 0);
    const std::optional<SamplePlan> plan = PlanSamples(p, dTheta, L, kMaxSamples);
    if (!plan) return handOver(FastSumOutcome::OutsideRange, 0);

    const FieldKernelInputs inputs{a,
                                   x0,
                                   y0,
                                   z0,
                                   a * dTheta,
                                   static_cast<double>(Extended(p) * dTheta / kTwoPi),
                                   static_cast<double>(Extended(p) / kTwoPi)};
    const FieldErrorModel model = MakeFieldErrorModel(a, x0, y0, z0, p, dTheta, plan->topHeight);
    const BlockSummer sumBlock(*plan, inputs, KernelFor(options.simd.value_or(BestSimdLevel())));

    const std::int64_t period = StepPeriod(N);
    std::int64_t stepsMade = 0, nextStep = period;
    FieldPartialSums total = NoSamples();
    const bool trusted = ComputeInOrder<FieldPartialSums, AngleTable>(
        sumBlock.BlockCount(), ThreadCount(options) - 1, sumBlock,
        [&](std::int64_t block, const FieldPartialSums& sums) {
            if (!BlockTrusted(model, sums, total)) return false;
            Accumulate(total, sums);
            // The steps the reference makes up to the block's last sample.
            const std::int64_t reached = sumBlock.LastSampleOf(block);
            for (; nextStep <= reached; nextStep += period) {
                if (step) step();
                ++stepsMade;
            }
            return true;
        });
    if (!trusted) return handOver(FastSumOutcome::Untrusted, stepsMade);

    const Extended bound = SumErrorBound(model, total, plan->sampleCount);
    report.errorBound = static_cast<double>(bound);
    FieldRange range;
    std::optional<HelixFieldResult> result = SettledDisplay(I, {total.Sx, total.Sy, total.Sz}, bound, &range);
    report.lower = range.lower;
    report.upper = range.upper;
    if (!result) return handOver(FastSumOutcome::UncertainResult, stepsMade);

    report.outcome = FastSumOutcome::Fast;
    report.stepsBeforeReference = stepsMade;
    result->samples = plan->sampleCount;
    return *result;
}

}  // namespace trazemo

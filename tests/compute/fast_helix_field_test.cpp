// The fast sum held to the reference: the same sample count, the same number
// of steps and the same displayed texts under both decimal separators, with
// every vector build this processor runs and with one and two threads; which
// inputs it keeps and which it hands over, and that the reference's values lie
// within the range the fast sum's error bound gives.

#include "compute/fast_helix_field.h"
#include "compute/field_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "compute/extended.h"
#include "compute/helix_field.h"
#include "compute/number_text.h"
#include "compute/simd_level.h"
#include "tests/compute/helix_inputs.h"

namespace trazemo {
// Readable outcomes in failure messages.
void PrintTo(FastSumOutcome outcome, std::ostream* os) { *os << FastSumOutcomeName(outcome); }
}  // namespace trazemo

namespace {

using namespace trazemo::helix_inputs;
using trazemo::FastSumOptions;
using trazemo::FastSumOutcome;
using trazemo::FastSumReport;
using trazemo::HelixFieldResult;
using trazemo::SimdLevel;

struct SumRun {
    HelixFieldResult result;
    int steps = 0;
    FastSumReport report;
};

SumRun Reference(const Inputs& in) {
    SumRun run;
    run.result = trazemo::IntegrateHelixFieldReference(in, [&run] { ++run.steps; });
    return run;
}

SumRun Fast(const Inputs& in, SimdLevel simd, int threads) {
    SumRun run;
    FastSumOptions options;
    options.simd = simd;
    options.threads = threads;
    run.result = trazemo::IntegrateHelixFieldFast(in,
                                                  [&run] { ++run.steps; }, options, &run.report);
    return run;
}

// What the window shows for Br, Bz and B under a decimal separator.
std::array<std::string, 3> Shown(const HelixFieldResult& r, char separator = '.') {
    return {trazemo::MilliteslaText(r.By, separator), trazemo::MilliteslaText(r.Bz, separator),
            trazemo::MilliteslaText(r.B, separator)};
}

class FastSumTest : public ::testing::Test {
protected:
    static void ExpectSameTexts(const HelixFieldResult& fast, const HelixFieldResult& reference) {
        for (const char separator : {'.', ','})
            EXPECT_EQ(Shown(fast, separator), Shown(reference, separator)) << "separator " << separator;
    }
};

enum class Expect { Fast, OutsideRange, Untrusted, Uncertain, Any };

struct FastCase {
    std::string name;
    Inputs in;
    Expect expect;
};

std::ostream& operator<<(std::ostream& os, const FastCase& c) { return os << c.name; }

// A point `offset` metres off the winding, radially outwards, at the sample
// `k` of the window's default helix.
Inputs BesideDefaultSample(int k, double offset) {
    Inputs in = Defaults();
    double theta = 0;
    for (int i = 0; i < k; ++i) theta = static_cast<double>(X(theta) + X(in.dTheta));
    const double p = static_cast<double>(X(1) / X(in.n));
    const X radius = X(in.a) + offset;
    in.x0 = static_cast<double>(radius * std::cos(X(theta)));
    in.y0 = static_cast<double>(radius * std::sin(X(theta)));
    in.z0 = static_cast<double>(X(p) * X(theta) / kTwoPi);
    return in;
}

std::vector<FastCase> FastCases() {
    std::vector<FastCase> cases;
    cases.push_back({"WindowDefaultsAtCentre", Defaults(), Expect::Fast});
    cases.push_back({"InsideOffAxis", Defaults(4, 0), Expect::Fast});
    cases.push_back({"JustInsideTheWinding", Defaults(7.9, 0), Expect::Fast});
    cases.push_back({"OnTheWindingRadius", Defaults(8, 0), Expect::Any});
    cases.push_back({"OutsideTheWinding", Defaults(20, 0), Expect::Fast});
    cases.push_back({"OffAxisNearTheUpperEnd", Defaults(4, 25), Expect::Fast});
    cases.push_back({"AtTheLowerEndOnAxis", Defaults(0, -30), Expect::Fast});
    cases.push_back({"BelowTheWinding", Defaults(0, -40), Expect::Fast});
    cases.push_back({"FarAlongTheAxis", Defaults(0, 10000), Expect::Fast});
    cases.push_back({"FarToTheSide", Defaults(5000, 0), Expect::Fast});
    // 6.4 million samples.
    cases.push_back({"FinerStep", FromWindow(3420, 8, 60, 1.67, 2, -10, 0.002), Expect::Fast});
    cases.push_back({"CoarseAtTheUpperEnd", Coarse(), Expect::Fast});
    cases.push_back({"CoarseOffAxis", Coarse(4, -2), Expect::Fast});
    cases.push_back({"CoarseOffCentrePoint",
                     With(Coarse(), [](Inputs& in) { in.x0 = 0.03; in.y0 = -0.02; }), Expect::Fast});
    cases.push_back({"ZeroCurrent", FromWindow(3420, 8, 60, 0, 4, 10, 0.01), Expect::Fast});
    cases.push_back({"ZeroRadius", FromWindow(3420, 0, 60, 1.67, 4, 0, 0.01), Expect::Fast});
    // One sample only: left to the reference.
    cases.push_back({"ZeroLength", FromWindow(3420, 8, 0, 1.67, 0, 0, 0.01), Expect::OutsideRange});
    cases.push_back({"NegativeStep", FromWindow(3420, 8, 60, 1.67, 0, 0, -0.01), Expect::OutsideRange});
    cases.push_back({"NegativeTurns", FromWindow(-3420, 8, 60, 1.67, 0, 0, 0.01), Expect::OutsideRange});
    // Both negative: the heights are positive and the whole winding is summed.
    cases.push_back({"NegativeStepAndTurns", FromWindow(-3420, 8, 60, 1.67, 3, 5, -0.01), Expect::Fast});
    cases.push_back({"CountBelowTen", With(Coarse(), [](Inputs& in) { in.N = 9; }), Expect::Fast});
    cases.push_back({"CountZero", With(Coarse(), [](Inputs& in) { in.N = 0; }), Expect::Fast});
    cases.push_back({"StepEveryTwoSamples",
                     With(FromWindow(50, 10, 10, 10, 0, 5, 0.5), [](Inputs& in) { in.N = 25; }), Expect::Fast});
    // N div 10 = -2: the 32-bit counter would meet it after 2^32 - 2 samples.
    cases.push_back({"CountNegative", With(Coarse(), [](Inputs& in) { in.N = -25; }), Expect::Fast});
    // Steps every 1000 samples of the window's solenoid: 1289 steps.
    cases.push_back({"ManySteps", With(Defaults(2, 3), [](Inputs& in) { in.N = 10000; }), Expect::Fast});
    // Points very near the wire: 0.1 nm from a sample no block can be trusted;
    // 1 um from one the bound is wide but the sum may still stand.
    cases.push_back({"TenthOfANanometreFromASample", BesideDefaultSample(600000, 1e-10), Expect::Untrusted});
    cases.push_back({"MicrometreFromASample", BesideDefaultSample(600000, 1e-6), Expect::Any});
    // Outside the range worked out for the bound.
    cases.push_back({"HugeRadius", FromWindow(1, 1e15, 100, 1, 0, 0, 1), Expect::OutsideRange});
    cases.push_back(
        {"PointFarBeyondRange", With(Coarse(), [](Inputs& in) { in.z0 = 1e13; }), Expect::OutsideRange});
    return cases;
}

class FastAgainstReference : public FastSumTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastAgainstReference, SameSamplesStepsAndTexts) {
    const FastCase& c = GetParam();
    const SumRun reference = Reference(c.in);

    for (const SimdLevel simd : trazemo::SupportedSimdLevels()) {
        for (const int threads : {1, 2}) {
            SCOPED_TRACE(std::string(trazemo::SimdLevelName(simd)) + ", threads " + std::to_string(threads));
            const SumRun fast = Fast(c.in, simd, threads);
            const FastSumReport& report = fast.report;

            EXPECT_EQ(fast.result.samples, reference.result.samples);
            EXPECT_EQ(fast.steps, reference.steps);
            ExpectSameTexts(fast.result, reference.result);
            switch (c.expect) {
                case Expect::Fast: EXPECT_EQ(report.outcome, FastSumOutcome::Fast); break;
                case Expect::OutsideRange: EXPECT_EQ(report.outcome, FastSumOutcome::OutsideRange); break;
                case Expect::Untrusted: EXPECT_EQ(report.outcome, FastSumOutcome::Untrusted); break;
                case Expect::Uncertain: EXPECT_EQ(report.outcome, FastSumOutcome::UncertainResult); break;
                case Expect::Any: break;
            }
            // Wherever the bound was worked out, the reference's components
            // lie inside it.
            if (report.outcome == FastSumOutcome::Fast || report.outcome == FastSumOutcome::UncertainResult) {
                const double components[] = {reference.result.Bx, reference.result.By, reference.result.Bz};
                for (int i = 0; i < 3; ++i) {
                    EXPECT_LE(report.lower[i], components[i]) << "component " << i;
                    EXPECT_GE(report.upper[i], components[i]) << "component " << i;
                }
            }
            if (c.expect == Expect::Fast) {
                // So narrow a range (in mT) leaves the texts in doubt only
                // within a ten-thousandth of a displayed unit of a boundary.
                for (int i = 0; i < 3; ++i) EXPECT_LT((report.upper[i] - report.lower[i]) * 1000, 1e-7);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FastAgainstReference, ::testing::ValuesIn(FastCases()),
                         [](const ::testing::TestParamInfo<FastCase>& info) { return info.param.name; });

// Random windings and points (a fixed seed): wherever the fast sum works out
// its range, the reference's components lie inside it, and the texts agree.
TEST_F(FastSumTest, TheBoundHoldsForRandomWindingsAndPoints) {
    std::mt19937_64 generator(20261215);
    auto uniform = [&generator](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(generator);
    };
    int kept = 0;
    for (int i = 0; i < 120; ++i) {
        Inputs in{};
        in.n = std::exp(uniform(std::log(10.0), std::log(5e4)));
        in.L = uniform(0.01, 1);
        in.a = uniform(0.001, 0.2);
        in.I = uniform(-10, 10);
        in.x0 = uniform(-0.3, 0.3);
        in.y0 = uniform(-0.3, 0.3);
        in.z0 = uniform(-0.5, 1.5);
        // At most about 50000 samples, so that the reference stays quick.
        const double stepFor50000Samples = 2 * std::numbers::pi * in.n * in.L / 5e4;
        in.dTheta = std::max(std::exp(uniform(std::log(0.01), std::log(2.0))), stepFor50000Samples);
        in.N = trazemo::ExpectedSampleCount(in.L, trazemo::Pitch(in.n), in.dTheta);
        SCOPED_TRACE("case " + std::to_string(i));

        const SumRun reference = Reference(in);
        const SumRun fast = Fast(in, trazemo::BestSimdLevel(), 2);
        EXPECT_EQ(fast.result.samples, reference.result.samples);
        EXPECT_EQ(fast.steps, reference.steps);
        ExpectSameTexts(fast.result, reference.result);
        if (fast.report.outcome != FastSumOutcome::Fast) continue;
        ++kept;
        const double components[] = {reference.result.Bx, reference.result.By, reference.result.Bz};
        for (int c = 0; c < 3; ++c) {
            EXPECT_LE(fast.report.lower[c], components[c]);
            EXPECT_GE(fast.report.upper[c], components[c]);
        }
    }
    EXPECT_GT(kept, 100);  // ordinary inputs: nearly all stay fast
}

// ---------------------------------------------------------------------------
// The decision at the end: a result whose displayed Bz lies within the bound
// of a rounding boundary is left to the reference.

// The current that puts the reference's displayed Bz for `in` at `mT`.
double CurrentForBz(Inputs in, X mT) {
    in.I = 1;
    const double perAmpere = Reference(in).result.Bz;
    return static_cast<double>(mT / 1000 / perAmpere);
}

class FastSumDecision : public FastSumTest {};

TEST_F(FastSumDecision, ABoundaryWithinTheBoundHandsOverAndTheTextsStillMatch) {
    // About 6.94 mT at the centre: put Bz on 6.9405, halfway between two texts.
    Inputs in = Defaults();
    in.I = CurrentForBz(in, 6.9405L);
    const SumRun reference = Reference(in);
    ASSERT_NEAR(reference.result.Bz * 1000, 6.9405, 1e-12);

    const SumRun fast = Fast(in, trazemo::BestSimdLevel(), 2);
    EXPECT_EQ(fast.report.outcome, FastSumOutcome::UncertainResult);
    EXPECT_EQ(fast.report.stepsBeforeReference, 10);  // every block was trusted and stepped
    EXPECT_EQ(fast.steps, reference.steps);
    EXPECT_EQ(fast.result.samples, reference.result.samples);
    ExpectSameTexts(fast.result, reference.result);
    // The fast sum's own estimate would round the other way on one side.
    EXPECT_LT(fast.report.lower[2] * 1000, 6.9405);
    EXPECT_GT(fast.report.upper[2] * 1000, 6.9405);
}

TEST_F(FastSumDecision, TheSameBoundaryJustBeyondTheBoundStaysFast) {
    // 7e-8 mT from the boundary, about 25 times the bound on Bz here.
    Inputs in = Defaults();
    in.I = CurrentForBz(in, 6.9405L) * (1 + 1e-8);
    const SumRun reference = Reference(in);

    const SumRun fast = Fast(in, trazemo::BestSimdLevel(), 2);
    EXPECT_EQ(fast.report.outcome, FastSumOutcome::Fast);
    ExpectSameTexts(fast.result, reference.result);
    EXPECT_EQ(Shown(fast.result)[1], "6.941");
}

TEST_F(FastSumDecision, TheMagnitudeAloneNearABoundaryHandsOver) {
    // Off axis Bz and B differ; put B, not Bz, on a boundary.
    Inputs in = Defaults(4, 20);
    in.I = 1;
    const HelixFieldResult perAmpere = Reference(in).result;
    in.I = static_cast<double>(X(5.1235L) / 1000 / perAmpere.B);
    const SumRun reference = Reference(in);
    ASSERT_NEAR(reference.result.B * 1000, 5.1235, 1e-12);
    ASSERT_GT(std::fabs(reference.result.Bz * 1000 - 5.1235), 1e-3);

    const SumRun fast = Fast(in, trazemo::BestSimdLevel(), 2);
    EXPECT_EQ(fast.report.outcome, FastSumOutcome::UncertainResult);
    ExpectSameTexts(fast.result, reference.result);
}

// ---------------------------------------------------------------------------
// Faults: the fast sum makes the steps of the blocks it trusted, and the
// reference the rest (helix_field_test.cpp checks the messages and counts for
// every fault case).

TEST_F(FastSumDecision, AFaultDeepInTheSumHandsOverAfterTheTrustedBlocksSteps) {
    // Steps every 10000 samples; the fault is at sample 200000, in the fourth
    // block of 65536: the first three blocks make 19 steps.
    const Inputs in = OnAxisSample(0.5, 200000, 100000);
    int steps = 0;
    FastSumReport report;
    EXPECT_THROW(trazemo::IntegrateHelixFieldFast(in,
                                                  [&steps] { ++steps; }, FastSumOptions{}, &report),
                 trazemo::FloatingPointError);
    EXPECT_EQ(report.outcome, FastSumOutcome::Untrusted);
    EXPECT_EQ(report.stepsBeforeReference, 19);
    EXPECT_EQ(steps, 19);
}

TEST_F(FastSumDecision, AnOverflowAtTheEndHandsOverAfterEveryStep) {
    Inputs in = OnAxisSample(0.5, 1000, 200);
    in.y0 = 1e-6;
    in.I = 1e308;
    int steps = 0;
    FastSumReport report;
    EXPECT_THROW(trazemo::IntegrateHelixFieldFast(in,
                                                  [&steps] { ++steps; }, FastSumOptions{}, &report),
                 trazemo::FloatingPointError);
    EXPECT_EQ(report.outcome, FastSumOutcome::UncertainResult);
    EXPECT_EQ(report.stepsBeforeReference, 100);
    EXPECT_EQ(steps, 100);
}

TEST_F(FastSumDecision, AStepThatThrowsEndsTheSumAtThatStep) {
    // The progress callback is the caller's: whatever it throws passes on,
    // after exactly the steps the reference would have made by then.
    const Inputs in = Defaults();
    int steps = 0;
    struct Stop {};
    EXPECT_THROW(trazemo::IntegrateHelixField(in,
                                              [&steps] {
                                                  if (++steps == 3) throw Stop{};
                                              }),
                 Stop);
    EXPECT_EQ(steps, 3);
}

}  // namespace

// The running angle in closed form against the sum's own one-step-at-a-time
// recurrence, and the sample count against the sum's loop test.

#include "compute/running_angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using trazemo::AngleRun;
using trazemo::PlanSamples;
using trazemo::SamplePlan;

using X = long double;

constexpr X kTwoPi = 6.283185308L;

// The sum's step, written out: extended addition, then a store to double.
double LiteralNext(double theta, double dTheta) { return static_cast<double>(X(theta) + X(dTheta)); }
double LiteralHeight(double p, double theta) { return static_cast<double>(X(p) * X(theta) / kTwoPi); }

// Walks the plan's samples in order without searching.
template <class Visit>
void ForEachPlannedAngle(const SamplePlan& plan, Visit visit) {
    for (int r = 0; r < plan.runCount; ++r) {
        const AngleRun& run = plan.runs[r];
        for (std::int64_t i = 0; i < run.count; ++i)
            visit(run.first + i, run.theta + static_cast<double>(i) * run.delta);
    }
}

struct AngleCase {
    std::string name;
    double dTheta;
    double p;  // with L, sets how many samples the plan covers
    double L;
};

std::ostream& operator<<(std::ostream& os, const AngleCase& c) { return os << c.name; }

const AngleCase kAngleCases[] = {
    // The window's step: 1289310 samples.
    {"WindowStep", 0.01, 1.0 / 3420, 0.6},
    {"FineStep", 0.0001, 1.0 / 3420, 0.06},
    {"CoarseStep", 1, 0.02, 0.1},
    // 1 + 2^-51: from 4 on every sum of theta and the step ends in half an ulp,
    // a tie that rounding settles to even.
    {"TiesToEven", 1 + 0x1p-51, 1, 1e5},
    // 1 + 2^-40 - 2^-52: from 8192 on the exact sum lies just below half an
    // ulp; rounding it to 64 bits first makes a tie, and the tie goes up.
    {"RoundedTwiceToATie", 1 + 0x1p-40 - 0x1p-52, 1, 1e5},
    {"NegativeStepAndPitch", -0.01, -1.0 / 3420, 0.6},
    {"StepLongerThanATurn", 7.5, 1, 2000},
};

class RunningAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(RunningAngle, EverySampleAngleIsTheRecurrencesAndTheCountItsLoopTest) {
    const AngleCase& c = GetParam();
    const std::optional<SamplePlan> plan = PlanSamples(c.p, c.dTheta, c.L, std::int64_t{1} << 40);
    ASSERT_TRUE(plan.has_value());

    // The sum's loop: continue while 0 <= z <= L, z of the previous sample.
    double theta = 0, z = 0;
    std::int64_t samples = 0;
    std::int64_t mismatches = 0;
    std::int64_t firstMismatch = -1;
    std::int64_t planned = 0;
    std::vector<double> expected;
    while (z >= 0 && z <= c.L) {
        theta = LiteralNext(theta, c.dTheta);
        z = LiteralHeight(c.p, theta);
        ++samples;
        expected.push_back(theta);
    }
    ForEachPlannedAngle(*plan, [&](std::int64_t index, double planTheta) {
        ++planned;
        const bool known = index >= 1 && index <= samples;
        if (!known || expected[index - 1] != planTheta) {
            if (firstMismatch < 0) firstMismatch = index;
            ++mismatches;
        }
    });

    EXPECT_EQ(plan->sampleCount, samples);
    EXPECT_EQ(planned, samples);  // every sample once, in order
    EXPECT_EQ(mismatches, 0) << "first at sample " << firstMismatch;
    EXPECT_EQ(plan->topHeight, z);
    EXPECT_EQ(plan->ThetaAt(samples), theta);
    EXPECT_EQ(plan->ThetaAt(1), c.dTheta);
    EXPECT_EQ(plan->ThetaAt(samples / 2), expected[samples / 2 - 1]);
    EXPECT_LT(plan->runCount, 200);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunningAngle, ::testing::ValuesIn(kAngleCases),
                         [](const ::testing::TestParamInfo<AngleCase>& info) { return info.param.name; });

TEST(RunningAngleRecurrence, PlainDoubleAdditionWouldGoAstrayInTheTieCases) {
    // The cases above are only telling if a plain double sum differs from the
    // extended-then-double one somewhere on the way.
    for (const double dTheta : {1 + 0x1p-51, 1 + 0x1p-40 - 0x1p-52}) {
        double literal = 0, plain = 0;
        bool differs = false;
        for (int k = 0; k < 20000 && !differs; ++k) {
            literal = LiteralNext(literal, dTheta);
            plain = plain + dTheta;
            differs = literal != plain;
        }
        EXPECT_TRUE(differs) << dTheta;
    }
}

TEST(RunningAngleRecurrence, AFewRunsCoverMillionsOfSamples) {
    // One or two runs per binade of the angle, not one per sample.
    const std::optional<SamplePlan> plan = PlanSamples(1.0 / 3420, 0.0001, 0.6, std::int64_t{1} << 40);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->sampleCount, 128930963);
    EXPECT_LT(plan->runCount, 80);
}

struct NoPlanCase {
    std::string name;
    double p, dTheta, L;
    std::int64_t maxSamples;
};

std::ostream& operator<<(std::ostream& os, const NoPlanCase& c) { return os << c.name; }

const NoPlanCase kNoPlanCases[] = {
    // The first sample is already beyond L: a single sample needs no plan.
    {"ZeroLength", 1.0 / 3420, 0.01, 0, 1000},
    {"StepAgainstPitch", 1.0 / 3420, -0.01, 0.6, 1000},
    {"PitchAgainstStep", -1.0 / 3420, 0.01, 0.6, 1000},
    {"NegativeLength", 1.0 / 3420, 0.01, -0.6, 1000},
    // 2^-60 stops adding anything once the angle reaches 2^-7, far below L.
    {"AngleStopsGrowing", 1, 0x1p-60, 1, std::int64_t{1} << 62},
    {"MoreSamplesThanAllowed", 1.0 / 3420, 0.01, 0.6, 1289309},
    {"InfiniteStep", 1, INFINITY, 1, 1000},
};

class NoPlan : public ::testing::TestWithParam<NoPlanCase> {};

TEST_P(NoPlan, LeavesTheSumToTheReference) {
    const NoPlanCase& c = GetParam();
    EXPECT_FALSE(PlanSamples(c.p, c.dTheta, c.L, c.maxSamples).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, NoPlan, ::testing::ValuesIn(kNoPlanCases),
                         [](const ::testing::TestParamInfo<NoPlanCase>& info) { return info.param.name; });

TEST(RunningAngleRecurrence, ExactlyAsManySamplesAsAllowedIsPlanned) {
    const std::optional<SamplePlan> plan = PlanSamples(1.0 / 3420, 0.01, 0.6, 1289310);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->sampleCount, 1289310);
}

}  // namespace

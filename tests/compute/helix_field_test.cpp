// The reference helix field summation, checked against the literal second
// writing in tests/oracle and against the ideal finite solenoid; the faults of
// the reference and of the public (fast) sum. fast_helix_field_test.cpp holds
// the public sum to the reference on ordinary inputs.

#include "compute/helix_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "compute/errors.h"
#include "tests/compute/helix_inputs.h"
#include "tests/oracle/literal_helix.h"
#include "tests/support/expected_messages.h"

namespace {

using trazemo::FloatFault;
using trazemo::FloatingPointError;
using trazemo::HelixFieldResult;
using trazemo::IntegrateHelixField;
using trazemo::IntegrateHelixFieldReference;

using namespace trazemo::helix_inputs;

struct Summation {
    HelixFieldResult result;
    int steps = 0;
};

Summation Integrate(const Inputs& in) {
    Summation run;
    run.result = IntegrateHelixFieldReference(in,
                                              [&run] { ++run.steps; });
    return run;
}

trazemo::oracle::LiteralResult Literal(const Inputs& in) {
    return trazemo::oracle::LiteralHelixField(in.n, in.L, in.a, in.I, in.x0, in.y0, in.z0, in.dTheta, in.N);
}

// A value in tesla as the window shows it: mT with three decimals, halves
// away from zero, as a count of thousandths of a millitesla.
long long Displayed(double tesla) { return std::llround(tesla * 1000 * 1000); }

// ---------------------------------------------------------------------------
// The integration against the literal summation: bit-for-bit equal results,
// the same number of samples and of progress steps.

enum class Shape {
    Any,      // no structural expectation beyond the oracle
    AllZero,  // every result exactly 0
    OnlyBx,   // By and Bz exactly 0, Bx not
};

struct HelixCase {
    std::string name;
    Inputs in;
    long long samples = -1;  // when known beforehand, the number of samples
    int steps = -1;          // when known beforehand, the number of step calls
    Shape shape = Shape::Any;
};

std::ostream& operator<<(std::ostream& os, const HelixCase& c) { return os << c.name; }

std::vector<HelixCase> LiteralCases() {
    std::vector<HelixCase> cases;
    // 2052 turns of 2*pi each, stepped by 0.01 rad: the samples run up to the
    // first one past 1289309.6, and N div 10 = 128931 gives ten steps.
    cases.push_back({"WindowDefaultsAtCentre", Defaults(), 1289310, 10});
    cases.push_back({"InsideOffAxis", Defaults(4, 0)});
    cases.push_back({"JustInsideTheWinding", Defaults(7.9, 0)});
    cases.push_back({"OutsideTheWinding", Defaults(20, 0)});
    cases.push_back({"OffAxisNearTheUpperEnd", Defaults(4, 25)});
    cases.push_back({"AtTheLowerEndOnAxis", Defaults(0, -30)});
    cases.push_back({"BelowTheWinding", Defaults(0, -40)});
    cases.push_back({"FarAlongTheAxis", Defaults(0, 10000)});
    cases.push_back({"FarToTheSide", Defaults(5000, 0)});
    // 31.4 steps of 1 rad fit into the winding, the 32nd lies beyond L;
    // N = 31 steps every 3 samples.
    cases.push_back({"CoarseAtTheUpperEnd", Coarse(), 32, 10});
    cases.push_back({"CoarseOffAxis", Coarse(4, -2)});
    cases.push_back({"CoarseOffCentrePoint",
                     With(Coarse(), [](Inputs& in) { in.x0 = 0.03; in.y0 = -0.02; })});
    // The first sample's z already exceeds L = 0; N is 0.
    cases.push_back({"ZeroLength", FromWindow(3420, 8, 0, 1.67, 0, 0, 0.01), 1, 0});
    cases.push_back({"ZeroCurrent", FromWindow(3420, 8, 60, 0, 4, 10, 0.01), -1, 10, Shape::AllZero});
    // A straight filament along the axis: only the pitch term of dBx is left.
    cases.push_back({"ZeroRadius", FromWindow(3420, 0, 60, 1.67, 4, 0, 0.01), -1, 10, Shape::OnlyBx});
    // A wrong sign makes the first sample's z negative; N comes out negative.
    cases.push_back({"NegativeStep", FromWindow(3420, 8, 60, 1.67, 0, 0, -0.01), 1, 0});
    cases.push_back({"NegativeTurns", FromWindow(-3420, 8, 60, 1.67, 0, 0, 0.01), 1, 0});
    // N div 10 = 0 is never reached by the counter.
    cases.push_back({"CountBelowTen", With(Coarse(), [](Inputs& in) { in.N = 9; }), 32, 0});
    cases.push_back({"CountZero", With(Coarse(), [](Inputs& in) { in.N = 0; }), 32, 0});
    // z = k * 0.5 * 0.02 / 2pi passes 0.1 at k = 63; N = 25 steps every 2
    // samples, far more than ten times.
    cases.push_back({"StepEveryTwoSamples",
                     With(FromWindow(50, 10, 10, 10, 0, 5, 0.5), [](Inputs& in) { in.N = 25; }), 63, 31});
    return cases;
}

class HelixFieldAgainstLiteral : public ::testing::TestWithParam<HelixCase> {};

TEST_P(HelixFieldAgainstLiteral, SameBitsSamplesAndSteps) {
    const HelixCase& c = GetParam();
    const Summation run = Integrate(c.in);
    const trazemo::oracle::LiteralResult expected = Literal(c.in);

    EXPECT_EQ(run.result.Bx, expected.Bx);
    EXPECT_EQ(run.result.By, expected.By);
    EXPECT_EQ(run.result.Bz, expected.Bz);
    EXPECT_EQ(run.result.B, expected.B);
    EXPECT_EQ(run.result.samples, expected.samples);
    EXPECT_EQ(run.steps, expected.steps);

    if (c.samples >= 0) {
        EXPECT_EQ(run.result.samples, c.samples);
        EXPECT_EQ(expected.samples, c.samples);
    }
    if (c.steps >= 0) {
        EXPECT_EQ(run.steps, c.steps);
        EXPECT_EQ(expected.steps, c.steps);
    }
    switch (c.shape) {
        case Shape::Any:
            EXPECT_TRUE(std::isfinite(run.result.B));
            EXPECT_GT(run.result.B, 0);
            break;
        case Shape::AllZero:
            EXPECT_EQ(run.result.Bx, 0);
            EXPECT_EQ(run.result.By, 0);
            EXPECT_EQ(run.result.Bz, 0);
            EXPECT_EQ(run.result.B, 0);
            break;
        case Shape::OnlyBx:
            EXPECT_NE(run.result.Bx, 0);
            EXPECT_EQ(run.result.By, 0);
            EXPECT_EQ(run.result.Bz, 0);
            EXPECT_EQ(run.result.B, std::fabs(run.result.Bx));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HelixFieldAgainstLiteral, ::testing::ValuesIn(LiteralCases()),
                         [](const ::testing::TestParamInfo<HelixCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Physics and the sampling rule.

TEST(HelixFieldPhysics, WindowDefaultsGiveTheExpectedSampleCount) {
    // 3420 turns/m over 0.6 m are 2052 turns; 2052 * 2 * 3.141592654 / 0.01
    // = 1289309.6...
    EXPECT_EQ(Defaults().N, 1289310);
}

TEST(HelixFieldPhysics, CentreOfTheDefaultSolenoidMatchesTheIdealFiniteSolenoid) {
    const Inputs in = Defaults();
    const Summation run = Integrate(in);

    // B on the axis at the middle of a finite solenoid: mu0 n I (L/2) / sqrt((L/2)^2 + a^2).
    const double halfL = in.L / 2;
    const double ideal = 4e-7 * std::numbers::pi * in.n * in.I * halfL / std::sqrt(halfL * halfL + in.a * in.a);

    EXPECT_NEAR(run.result.Bz * 1000, ideal * 1000, 0.0005);
    EXPECT_NEAR(run.result.B * 1000, ideal * 1000, 0.0005);
    EXPECT_LT(std::fabs(run.result.By) * 1000, 0.0005);
    EXPECT_EQ(Displayed(run.result.Bz), Displayed(ideal));
    EXPECT_EQ(Displayed(run.result.B), Displayed(ideal));
    EXPECT_EQ(Displayed(run.result.By), 0);
}

TEST(HelixFieldPhysics, CoarseStepShowsTheSampleBeyondTheEnd) {
    const Inputs in = Coarse();
    const Summation run = Integrate(in);

    // The same sum without the last sample: with the end anywhere between the
    // 30th and the 31st sample, the 31st is the first beyond it and the last
    // one summed. L enters only the loop test.
    Inputs shortened = in;
    shortened.L = 0.097;
    const trazemo::oracle::LiteralResult withoutLast = Literal(shortened);
    ASSERT_EQ(withoutLast.samples, 31);
    // The first sample alone, for the trapezoid rule's end weights.
    Inputs first = in;
    first.L = 0;
    const trazemo::oracle::LiteralResult firstOnly = Literal(first);
    ASSERT_EQ(firstOnly.samples, 1);

    ASSERT_EQ(run.result.samples, 32);
    const double lastContribution = run.result.Bz - withoutLast.Bz;
    const double trapezoid = run.result.Bz - 0.5 * (firstOnly.Bz + lastContribution);

    EXPECT_NE(Displayed(run.result.Bz), Displayed(withoutLast.Bz));
    EXPECT_NE(Displayed(run.result.Bz), Displayed(trapezoid));
}

// ---------------------------------------------------------------------------
// Faults. The helix below has n = 1 (p = 1) and a = 0, so its samples lie on
// the axis at z = theta / 2pi; with dTheta = 0.5 the k-th sample is at
// theta = k / 2 exactly.

struct FaultCase {
    std::string name;
    Inputs in;
    FloatFault fault;
    const char* message;
    int stepsBefore;  // step calls made before the faulty sample
};

std::ostream& operator<<(std::ostream& os, const FaultCase& c) { return os << c.name; }

// A point 1e-200 m beside the k-th sample of the axial helix: the pitch term
// of dBx divided by r^3 is about 1e399.
Inputs BesideAxisSample(double dTheta, int k, std::int32_t N) {
    Inputs in = OnAxisSample(dTheta, k, N);
    in.y0 = 1e-200;
    return in;
}

std::vector<FaultCase> FaultCases() {
    constexpr const char* kDivision = trazemo::expected::kDivisionByZero;
    constexpr const char* kOverflow = trazemo::expected::kOverflow;
    std::vector<FaultCase> cases;
    cases.push_back({"PointOnFirstSample", OnAxisSample(0.01, 1, 0), FloatFault::DivisionByZero, kDivision, 0});
    // N = 50 steps after samples 5, 10, 15, 20, 25, ...
    cases.push_back({"PointOnSample23", OnAxisSample(0.5, 23, 50), FloatFault::DivisionByZero, kDivision, 4});
    cases.push_back({"PointOnSample25", OnAxisSample(0.5, 25, 50), FloatFault::DivisionByZero, kDivision, 4});
    cases.push_back({"PointOnSample26", OnAxisSample(0.5, 26, 50), FloatFault::DivisionByZero, kDivision, 5});
    cases.push_back({"ContributionOverflowsAtSample17", BesideAxisSample(0.5, 17, 50), FloatFault::Overflow,
                     kOverflow, 3});
    // Deep into the sum, steps every 10000 samples: the public sum has made 19
    // steps over its first blocks when it meets the sample, and the reference
    // makes the rest. On sample 200001 the step after sample 200000 comes first.
    cases.push_back({"PointOnSample200000", OnAxisSample(0.5, 200000, 100000), FloatFault::DivisionByZero,
                     kDivision, 19});
    cases.push_back({"PointOnSample200001", OnAxisSample(0.5, 200001, 100000), FloatFault::DivisionByZero,
                     kDivision, 20});
    // 1e308 A, 10 um beside the one sample: Sx is about -1.6e9, so Bx about
    // -1.6e310.
    cases.push_back({"ComponentOverflows", With(BesideAxisSample(1, 1, 0), [](Inputs& in) {
                         in.y0 = 1e-5;
                         in.I = 1e308;
                     }),
                     FloatFault::Overflow, kOverflow, 0});
    // 1e308 A, 1 um beside sample 1000 of 2001 (theta = k / 2 is exact, so
    // z of sample 2000 is exactly L): no sample faults, Sx is about 8e10 and
    // the scaling at the end overflows, after all 100 steps.
    cases.push_back({"ComponentOverflowsAfterEveryStep", With(OnAxisSample(0.5, 1000, 200), [](Inputs& in) {
                         in.y0 = 1e-6;
                         in.I = 1e308;
                     }),
                     FloatFault::Overflow, kOverflow, 100});
    return cases;
}

// Both sums must fault alike: the reference, and the public one, which hands
// these cases over to the reference.
enum class Sum { Reference, Public };

void PrintTo(Sum sum, std::ostream* os) { *os << (sum == Sum::Reference ? "Reference" : "Public"); }

HelixFieldResult RunSum(Sum sum, const Inputs& in, const std::function<void()>& step) {
    const auto integrate = sum == Sum::Reference ? &IntegrateHelixFieldReference : &IntegrateHelixField;
    return integrate(in, step);
}

class HelixFieldFaults : public ::testing::TestWithParam<std::tuple<FaultCase, Sum>> {};

TEST_P(HelixFieldFaults, RaiseAfterTheStepsAlreadyMade) {
    const auto& [c, sum] = GetParam();
    int steps = 0;
    try {
        const HelixFieldResult result = RunSum(sum, c.in, [&steps] { ++steps; });
        ADD_FAILURE() << "no fault; got Bx=" << result.Bx << " By=" << result.By << " Bz=" << result.Bz
                      << " B=" << result.B << " after " << result.samples << " samples";
    } catch (const FloatingPointError& e) {
        EXPECT_EQ(e.Fault(), c.fault);
        EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(steps, c.stepsBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, HelixFieldFaults,
                         ::testing::Combine(::testing::ValuesIn(FaultCases()),
                                            ::testing::Values(Sum::Reference, Sum::Public)),
                         [](const ::testing::TestParamInfo<std::tuple<FaultCase, Sum>>& info) {
                             return std::get<0>(info.param).name +
                                    (std::get<1>(info.param) == Sum::Reference ? "_Reference" : "_Public");
                         });

TEST(HelixFieldFaultsPlain, OrdinaryEvaluationOfTheOverflowCasesIsInfinite) {
    // Without fault detection the same sums end in infinities, so the overflow
    // cases above do overflow rather than merely come close.
    for (const FaultCase& c : FaultCases()) {
        if (c.fault != FloatFault::Overflow) continue;
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(std::isinf(Literal(c.in).B));
    }
}

TEST(HelixFieldFaultsPlain, MagnitudeOverflowsWhileTheComponentsFit) {
    // A solenoid shrunk to 2e-8 m (a = p = 2e-8) with 1e308 A, one sample at
    // 45 degrees and the point on the axis 2e-8 m above it: each component is
    // about 1e308, the magnitude about 2e308.
    const double s = 2e-8;
    const double dTheta = 0.785398;
    const double n = 1 / s;
    const double p = static_cast<double>(X(1) / X(n));
    const double z1 = static_cast<double>(X(p) * X(dTheta) / kTwoPi);
    const Inputs in{n, 0, s, 1e308, 0, 0, z1 + s, dTheta, 0};

    const trazemo::oracle::LiteralResult plain = Literal(in);
    ASSERT_EQ(plain.samples, 1);
    ASSERT_TRUE(std::isfinite(plain.Bx));
    ASSERT_TRUE(std::isfinite(plain.By));
    ASSERT_TRUE(std::isfinite(plain.Bz));
    ASSERT_TRUE(std::isinf(plain.B));

    for (const Sum sum : {Sum::Reference, Sum::Public}) {
        try {
            RunSum(sum, in, [] {});
            ADD_FAILURE() << "no fault";
        } catch (const FloatingPointError& e) {
            EXPECT_EQ(e.Fault(), FloatFault::Overflow);
            EXPECT_STREQ(e.what(), trazemo::expected::kOverflow);
        }
    }
}

}  // namespace

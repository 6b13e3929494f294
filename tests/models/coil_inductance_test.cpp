// A coil system's inductances and forces against references written here:
// Maxwell's formula for two loops in Legendre's K and E (Boost.Math), loops
// summed over a winding by Boost's Gauss–Kronrod quadrature, Grover's Brooks
// coil, Stefan's formula for a coil of small square section, finite
// differences of M for the forces, and today's winding table for a solenoid.
#include "models/coil_inductance.h"

#include <gtest/gtest.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/ellint_2.hpp>

#include <cmath>

#include "models/inductance.h"
#include "models/stop.h"

namespace {

using namespace trazemo::models;

constexpr double kMu0 = 1.2566370616e-6;  // the program's value

// Maxwell's mutual inductance of two coaxial circles of radii a and b, d apart:
// μ0·√(ab)·[(2/k − k)·K(k) − (2/k)·E(k)], k² = 4ab/((a + b)² + d²).
double MaxwellLoops(double a, double b, double d) {
    const double k = std::sqrt(4 * a * b / ((a + b) * (a + b) + d * d));
    return kMu0 * std::sqrt(a * b) * ((2 / k - k) * boost::math::ellint_1(k) - 2 / k * boost::math::ellint_2(k));
}

// ∫ f from lo to hi by adaptive Gauss–Kronrod, to 1e-11: two digits below the 1e-9 asked.
template <class F>
double Quadrature(const F& f, double lo, double hi) {
    return boost::math::quadrature::gauss_kronrod<double, 31>::integrate(f, lo, hi, 8, 1e-11);
}

Coil Loop(double radius, double turns, double centre, double current = 1) {
    Coil c;
    c.kind = CoilKind::Loop;
    c.radius = radius, c.turns = turns, c.centre = centre, c.current = current;
    return c;
}

Coil Solenoid(double radius, double length, double turns, double centre, double current = 1) {
    Coil c;
    c.kind = CoilKind::Solenoid;
    c.radius = radius, c.length = length, c.turns = turns, c.centre = centre, c.current = current;
    return c;
}

Coil Thick(double inner, double outer, double length, double turns, double centre, double current = 1) {
    Coil c;
    c.kind = CoilKind::Thick;
    c.inner = inner, c.outer = outer, c.length = length, c.turns = turns, c.centre = centre, c.current = current;
    return c;
}

// The loops' M summed over each coil's winding: a loop is one ring; a solenoid
// its length; a thick coil its section.
double LoopSum(const Coil& one, const Coil& other) {
    const auto over = [](const Coil& c, const auto& atRing) -> double {
        switch (c.kind) {
        case CoilKind::Loop: return c.turns * atRing(c.radius, c.centre);
        case CoilKind::Solenoid:
            return c.turns / c.length * Quadrature([&](double z) { return atRing(c.radius, z); }, c.Bottom(), c.Top());
        case CoilKind::Thick:
            return c.turns / (c.length * (c.outer - c.inner)) *
                   Quadrature([&](double a) { return Quadrature([&](double z) { return atRing(a, z); }, c.Bottom(), c.Top()); },
                              c.inner, c.outer);
        }
        return 0;
    };
    return over(one, [&](double a, double za) {
        return over(other, [&](double b, double zb) { return MaxwellLoops(a, b, za - zb); });
    });
}

struct PairCase {
    const char* name;
    Coil one, other;
};
void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class MutualAgainstLoops : public testing::TestWithParam<PairCase> {};

TEST_P(MutualAgainstLoops, ToANanohenryInAMillion) {
    const PairCase& c = GetParam();
    const double expected = LoopSum(c.one, c.other);
    const CoilValue m = MutualInductanceOf(c.one, c.other), back = MutualInductanceOf(c.other, c.one);
    ASSERT_TRUE(m.value && back.value);
    EXPECT_NEAR(*m.value, expected, 1e-9 * std::fabs(expected));
    EXPECT_NEAR(*back.value, expected, 1e-9 * std::fabs(expected));
}

INSTANTIATE_TEST_SUITE_P(
    CoilInductance, MutualAgainstLoops,
    testing::Values(PairCase{"LoopsApart", Loop(0.1, 1, 0), Loop(0.07, 1, 0.05)},
                    PairCase{"LoopsInOnePlane", Loop(0.1, 3, 0), Loop(0.02, 5, 0)},
                    PairCase{"LoopsNearlyTouching", Loop(0.1, 1, 0), Loop(0.1001, 1, 0.0001)},
                    PairCase{"LoopsFarApart", Loop(0.05, 10, 0), Loop(0.05, 10, 1.5)},
                    PairCase{"LoopInsideASolenoid", Loop(0.03, 20, 0.01), Solenoid(0.05, 0.2, 400, 0)},
                    PairCase{"LoopBeyondASolenoidsEnd", Loop(0.08, 20, 0.15), Solenoid(0.05, 0.2, 400, 0)},
                    PairCase{"CoaxialSolenoids", Solenoid(0.03, 0.1, 200, 0.02), Solenoid(0.05, 0.2, 400, 0)},
                    PairCase{"SolenoidsEndToEnd", Solenoid(0.05, 0.1, 200, 0.11), Solenoid(0.04, 0.1, 200, 0)},
                    PairCase{"LoopBesideAThickCoil", Loop(0.05, 10, 0.04), Thick(0.04, 0.06, 0.03, 500, 0)},
                    PairCase{"SolenoidThroughAThickCoil", Solenoid(0.02, 0.2, 300, 0), Thick(0.04, 0.06, 0.03, 500, 0.01)},
                    PairCase{"ThickHelmholtzPair", Thick(0.09, 0.11, 0.02, 300, -0.05), Thick(0.09, 0.11, 0.02, 300, 0.05)}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

TEST(CoilInductance, BrooksCoil) {
    // A square section of side c at the mean radius a = 3c/2: L = 1.6994e-6·a·N² H (F. W. Grover,
    // Inductance Calculations, 1946, the Brooks coil), a in metres.
    const double c = 0.02, turns = 250;
    const CoilValue l = SelfInductanceOf(Thick(c, 2 * c, c, turns, 0.3));
    ASSERT_TRUE(l.value);
    EXPECT_NEAR(*l.value / (1.5 * c * turns * turns), 1.6994e-6, 0.00005e-6);
}

TEST(CoilInductance, SmallSquareSectionAsStefansFormula) {
    // Stefan's formula for a coil of small rectangular section b × c (E. B. Rosa and F. W. Grover,
    // Bull. Bur. Standards 8, 1, 1912, formula (90)): L = μ0·a·N²·[(1 + (3b² + c²)/(96a²))·ln(8a/d) − y1
    // + b²/(16a²)·y2], d = √(b² + c²), with y1 = 0.848340 and y2 = 0.8162 for a square; its error is of
    // the order (c/a)⁴.
    const double a = 0.1, side = 0.005, turns = 40;
    const double d = side * std::sqrt(2.0), q = side * side / (a * a);
    const double stefan = kMu0 * a * turns * turns * ((1 + 4 * q / 96) * std::log(8 * a / d) - 0.848340 + q / 16 * 0.8162);
    const CoilValue l = SelfInductanceOf(Thick(a - side / 2, a + side / 2, side, turns, 0));
    ASSERT_TRUE(l.value);
    EXPECT_NEAR(*l.value / stefan, 1, 1e-6);
}

TEST(CoilInductance, ThickSelfAgainstItsLoopsOnAFlatCoil) {
    // A pancake coil as its two halves, L = L₁ + L₂ + 2M₁₂: the own inductances by the integral of the
    // coil's own ψ over its section, the halves' M₁₂ by the other route, the sheets' mutual inductances
    // integrated over both radii, across the radius where the halves meet.
    const Coil whole = Thick(0.02, 0.06, 0.004, 200, 0);
    const Coil inner = Thick(0.02, 0.04, 0.004, 100, 0), outer = Thick(0.04, 0.06, 0.004, 100, 0);
    const double l = *SelfInductanceOf(whole).value;
    const double halves = *SelfInductanceOf(inner).value + *SelfInductanceOf(outer).value +
                          2 * *MutualInductanceOf(inner, outer).value;
    EXPECT_NEAR(l, halves, 1e-9 * l);
}

TEST(CoilInductance, LoopOfRoundWire) {
    // μ0·a·(ln(8a/r) − 7/4) a turn, N² times it for a bundle.
    Coil loop = Loop(0.1, 12, 0);
    loop.wireDiameter = 0.004;
    const double expected = 144 * kMu0 * 0.1 * (std::log(8 * 0.1 / 0.002) - 1.75);
    EXPECT_NEAR(*SelfInductanceOf(loop).value, expected, 1e-14 * expected);
    loop.wireDiameter = 0;
    EXPECT_EQ(SelfInductanceOf(loop).problem, CoilInductanceProblem::LoopWithoutWire);
    loop.wireDiameter = 0.2;
    EXPECT_EQ(SelfInductanceOf(loop).problem, CoilInductanceProblem::WireNotBelowRadius);
}

TEST(CoilInductance, SolenoidAsTodaysTable) {
    // The winding table's Nagaoka and Rosa rows for the same winding.
    const InductanceRequest request = DefaultInductanceRequest();
    const Outcome<InductanceResult> outcome = ComputeInductance(request);
    ASSERT_TRUE(outcome.IsFinished());
    const InductanceResult& today = outcome.Value();
    Coil solenoid = Solenoid(request.winding.radiusCm / 100, request.winding.lengthCm / 100,
                             request.winding.turns * request.winding.lengthCm / 100, 0);
    EXPECT_NEAR(*SelfInductanceOf(solenoid).value, today.Row(InductanceModel::Nagaoka).henries,
                1e-13 * today.Row(InductanceModel::Nagaoka).henries);
    solenoid.wireDiameter = request.wireDiameterMm / 1000;
    EXPECT_NEAR(*SelfInductanceOf(solenoid).value, today.Row(InductanceModel::Rosa).henries,
                1e-12 * today.Row(InductanceModel::Rosa).henries);
}

TEST(CoilForces, TwoLoopsAsTheSlopeOfMaxwellsFormula) {
    const double a = 0.1, b = 0.08, d = 0.05, i1 = 2, i2 = 3, n1 = 10, n2 = 20;
    CoilSystem system{{Loop(a, n1, 0, i1), Loop(b, n2, d, i2)}};
    system.coils[0].wireDiameter = system.coils[1].wireDiameter = 0.001;
    const SystemInductance result = InductanceOf(system).Value();
    const double h = 1e-6;
    const double slope = n1 * n2 * (MaxwellLoops(a, b, d + h) - MaxwellLoops(a, b, d - h)) / (2 * h);
    ASSERT_TRUE(result.forceZ[1].value && result.forceZ[0].value);
    EXPECT_NEAR(*result.forceZ[1].value, i1 * i2 * slope, 1e-7 * std::fabs(i1 * i2 * slope));
    // Parallel currents attract: the upper coil is pulled down, the lower one up, equally.
    EXPECT_LT(*result.forceZ[1].value, 0);
    EXPECT_NEAR(*result.forceZ[0].value, -*result.forceZ[1].value, 1e-12 * std::fabs(*result.forceZ[1].value));
    // Opposite currents repel.
    system.coils[1].current = -i2;
    EXPECT_GT(*InductanceOf(system).Value().forceZ[1].value, 0);
}

TEST(CoilForces, ThickPairAsTheSlopeOfItsMutualInductance) {
    const Coil lower = Thick(0.04, 0.06, 0.03, 500, 0, 1.5), upper = Thick(0.05, 0.07, 0.02, 300, 0.045, -2);
    const SystemInductance result = InductanceOf(CoilSystem{{lower, upper}}).Value();
    const double h = 1e-6;
    Coil up = upper, down = upper;
    up.centre += h, down.centre -= h;
    const double slope = (*MutualInductanceOf(lower, up).value - *MutualInductanceOf(lower, down).value) / (2 * h);
    EXPECT_NEAR(*result.forceZ[1].value, 1.5 * -2 * slope, 1e-6 * std::fabs(1.5 * 2 * slope));
    EXPECT_NEAR(*result.forceZ[0].value, -*result.forceZ[1].value, 1e-9 * std::fabs(*result.forceZ[1].value));
}

TEST(CoilSystemInductance, SignsTotalAndEnergy) {
    const Coil first = Thick(0.09, 0.11, 0.02, 300, -0.05, 2), second = Thick(0.09, 0.11, 0.02, 300, 0.05, 2);
    const double own = *SelfInductanceOf(first).value, m = *MutualInductanceOf(first, second).value;
    const SystemInductance helmholtz = InductanceOf(CoilSystem{{first, second}}).Value();
    EXPECT_NEAR(*helmholtz.total.value, 2 * own + 2 * m, 1e-12 * own);
    EXPECT_NEAR(*helmholtz.energy.value, 0.5 * 4 * (2 * own + 2 * m), 1e-12 * own);
    EXPECT_NEAR(*helmholtz.mutual[0][1].value, m, 1e-12 * m);
    Coil reversed = second;
    reversed.current = -2;
    const SystemInductance anti = InductanceOf(CoilSystem{{first, reversed}}).Value();
    EXPECT_NEAR(*anti.total.value, 2 * own - 2 * m, 1e-12 * own);
    EXPECT_NEAR(*anti.energy.value, 0.5 * 4 * (2 * own - 2 * m), 1e-12 * own);
}

TEST(CoilSystemInductance, ProblemsReachTheSumsThatNeedThem) {
    const CoilSystem touching{{Loop(0.1, 5, 0), Loop(0.1, 5, 0)}};
    const SystemInductance result = InductanceOf(touching).Value();
    EXPECT_EQ(result.mutual[0][1].problem, CoilInductanceProblem::CoilsTouch);
    EXPECT_EQ(result.self[0].problem, CoilInductanceProblem::LoopWithoutWire);
    EXPECT_FALSE(result.total.value);
    EXPECT_FALSE(result.energy.value);
    EXPECT_EQ(result.forceZ[0].problem, CoilInductanceProblem::CoilsTouch);
    // A loop on a solenoid's edge: M is finite, the force on it is not.
    EXPECT_EQ(MutualSlopeOf(Loop(0.05, 1, 0.1), Solenoid(0.05, 0.2, 100, 0)).problem, CoilInductanceProblem::CoilsTouch);
    EXPECT_FALSE(ProblemText(CoilInductanceProblem::CoilsTouch, Language::Spanish).empty());
}

TEST(CoilSystemInductance, AStopRequestEndsIt) {
    std::stop_source source;
    source.request_stop();
    EXPECT_TRUE(InductanceOf(CoilSystem{{Loop(0.1, 5, 0)}}, source.get_token()).IsStopped());
}

}  // namespace

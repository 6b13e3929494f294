// Coil systems: the coil as typed and its refusals, the presets, the sheet
// model against the classic coil pairs' published numbers, the flux function
// against the field, and the winding as the system of one solenoid, to the
// last bit of the winding's own formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "compute/current_sheet.h"
#include "compute/field_inputs.h"
#include "compute/ideal_solenoid.h"
#include "models/coil_field.h"
#include "models/coil_spec.h"
#include "models/model_field.h"
#include "models/system_helix.h"
#include "models/winding.h"

namespace {

using namespace trazemo::models;
using trazemo::HelixSumInputs;
using trazemo::HelixSumInputsAsTyped;
using trazemo::Metres;

// It has to match the library's constant closely: 4π·1e-7 differs from it by 1.3e-10 of its value,
// which alone would break the 1e-12 tolerance of the Maxwell test.
constexpr double kMu0 = 1.2566370616e-6;  // the program's value

// Sets no key, so a refusal test can leave out just the one it is about.
CoilSpec OfKind(SpecKind kind) {
    CoilSpec spec;
    spec.kind = kind;
    return spec;
}

// Takes the radius in cm, while the tests' own formulas use metres: 15 here goes with 0.15 there.
// Length, spacing, position and wire stay unset.
CoilSpec Spec(SpecKind kind, double radiusCm, double turns, double currentA) {
    CoilSpec spec;
    spec.kind = kind;
    spec.radius = radiusCm;
    spec.turns = turns;
    spec.current = currentA;
    return spec;
}

// A point given in metres, as the published numbers are.
PlanePoint AtMetres(double rho, double z) { return {.rhoCm = rho * 100, .zCm = z * 100}; }

// Reads the value without checking that there is one, so it is for axis points where the sheet
// model gives Bz.
double BzOnAxis(const CoilSystem& system, double z) { return *SheetFieldOf(system, AtMetres(0, z)).bz.value; }

// ---- The classic pairs, each against its published number.

TEST(CoilPresets, HelmholtzCentreAndFlatness) {
    // The radius appears twice, in metres here and as 15 cm in the spec below; change both
    // together. The default current passed is 0, so a current lost on the way would give no field
    // at all.
    const double radius = 0.15, turns = 130, current = 1.5;  // 15 cm, as the teaching labs' pairs
    const CoilSystem pair = SystemOf({Spec(SpecKind::Helmholtz, 15, turns, current)}, 0);
    // Dividing by μ0·N·I/R leaves a pure number. Each loop, R/2 from the centre, gives
    // 1/2·1.25^(-3/2) = 0.35777 of this unit, and the two together 0.71554.
    const double unit = kMu0 * turns * current / radius;
    const double centre = BzOnAxis(pair, 0);
    // (4/5)^(3/2) = 0.7155417528.
    EXPECT_NEAR(centre / unit, 0.7155417528, 1e-10);
    // The on-axis drop from the centre: 1.14e-4 at R/10 and 4.20e-3 at R/4 (to the digits published).
    EXPECT_NEAR(1 - BzOnAxis(pair, radius / 10) / centre, 1.14e-4, 0.005e-4);
    // At spacing R the second-order term cancels, so the drop starts as (144/125)·(z/R)⁴. That is
    // 1.15e-4 at R/10 and 4.5e-3 at R/4; the higher orders bring these to the published digits.
    // Each tolerance is half a unit of the last digit.
    EXPECT_NEAR(1 - BzOnAxis(pair, radius / 4) / centre, 4.20e-3, 0.005e-3);
    // The ideal on-axis model agrees with the sheet on the axis.
    EXPECT_NEAR(*IdealFieldOf(pair, AtMetres(0, 0.01)).bz.value, BzOnAxis(pair, 0.01), 1e-14 * centre);
}

// The 100 turns are the central coil's, which gives 1/2 of μ0·N·I/R. Each outer coil has 49/64 of
// the turns, radius² = 4R²/7 and its wire at distance R from the centre, so it adds
// 1/2·(49/64)·(4/7) = 0.21875. The sum is 0.9375.
TEST(CoilPresets, MaxwellCentre) {
    const CoilSystem maxwell = SystemOf({Spec(SpecKind::Maxwell, 20, 100, 2)}, 0);
    ASSERT_EQ(maxwell.coils.size(), 3u);
    EXPECT_NEAR(BzOnAxis(maxwell, 0) / (kMu0 * 100 * 2 / 0.2), 0.9375, 1e-12);
}

// At the centre the two loops are equally far away with opposite currents, so their fields must
// cancel to exactly 0, without a tolerance. Their slopes add up instead: each gives
// −0.75/1.25^(5/2) = −0.42933 of μ0·N·I/R².
TEST(CoilPresets, AntiHelmholtzGradientAtSpacingR) {
    const double radius = 0.1, turns = 200, current = 3;
    const CoilSystem pair = SystemOf({Spec(SpecKind::AntiHelmholtz, 10, turns, current)}, 0);
    EXPECT_EQ(BzOnAxis(pair, 0), 0);
    // dBz/dz by a central difference of the sheet model: the first coil (at −R/2, current +I) is the
    // nearer below, so the field falls through the centre: −0.85865·μ0·N·I/R².
    const double h = 1e-5 * radius;
    // With h = 1e-6 m the error of the difference is of order (h/R)², far below the published
    // digits.
    const double gradient = (BzOnAxis(pair, h) - BzOnAxis(pair, -h)) / (2 * h);
    EXPECT_NEAR(gradient / (kMu0 * turns * current / (radius * radius)), -0.85865, 0.000005);
}

// ---- The presets' coils, as the coil record gives them.

struct PresetCase {
    const char* name;
    CoilSpec spec;
    // The cases fill these coils by position and nearly all the fields are doubles, so reordering
    // the coil's fields would still compile and quietly change what is expected. Fields past the
    // current keep their defaults.
    std::vector<Coil> expected;  // kind, radius, inner, outer, length, turns, centre, current
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it a failure would print the case as raw bytes.
void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.name; }

class PresetExpansion : public testing::TestWithParam<PresetCase> {};

// The order of the coils is part of the contract, since they are compared index by index.
TEST_P(PresetExpansion, GivesItsCoilsInOrder) {
    const PresetCase& c = GetParam();
    ASSERT_FALSE(ProblemOf(c.spec, 1));
    const std::vector<Coil> coils = CoilsOf(c.spec, 1);
    // Has to stop the test on a mismatch, because the loop indexes the expected coils by the
    // actual count.
    ASSERT_EQ(coils.size(), c.expected.size());
    for (std::size_t i = 0; i < coils.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(coils[i].kind, c.expected[i].kind);
        // Lengths pass through the conversion from cm and, in some presets, a square root, so they
        // may differ in the last bits.
        EXPECT_NEAR(coils[i].radius, c.expected[i].radius, 1e-15);
        EXPECT_NEAR(coils[i].inner, c.expected[i].inner, 1e-15);
        EXPECT_NEAR(coils[i].outer, c.expected[i].outer, 1e-15);
        EXPECT_NEAR(coils[i].length, c.expected[i].length, 1e-15);
        EXPECT_NEAR(coils[i].turns, c.expected[i].turns, 1e-12);
        EXPECT_NEAR(coils[i].centre, c.expected[i].centre, 1e-15);
        // A preset only keeps or flips the sign of the current, so this one is compared exactly.
        EXPECT_EQ(coils[i].current, c.expected[i].current);
    }
}

// Works on a copy, and a key given here replaces the one already set. That lets a case take a
// valid spec and spoil a single key.
CoilSpec WithKeys(CoilSpec spec, std::initializer_list<std::pair<CoilKey, double>> keys) {
    for (auto [key, value] : keys) spec.Set(key, value);
    return spec;
}

// The outer Maxwell coils have radius R·√(4/7) and stand at ±R·√(3/7); the gradient pair is R·√3
// apart.
const double kR3_7 = std::sqrt(3.0 / 7.0), kR4_7 = std::sqrt(4.0 / 7.0), kR3 = std::sqrt(3.0);

// Z moves the whole preset: spacing 20 cm about z = 3 cm puts the loops at −7 and 13 cm. Maxwell
// lists the central coil first, then the lower and the upper, with 64·49/64 = 49 turns each. Thick
// coils take the place of R by their mean radius, (9 + 11)/2 = 10 cm, hence centres at ±5 cm. The
// last case gives no current and gets the default of 1 A.
INSTANTIATE_TEST_SUITE_P(
    CoilPresets, PresetExpansion,
    testing::Values(
        PresetCase{"Helmholtz", Spec(SpecKind::Helmholtz, 10, 50, 2),
                   {{CoilKind::Loop, 0.1, 0, 0, 0, 50, -0.05, 2}, {CoilKind::Loop, 0.1, 0, 0, 0, 50, 0.05, 2}}},
        PresetCase{"HelmholtzAtSpacingTwiceR", WithKeys(Spec(SpecKind::Helmholtz, 10, 50, 2), {{CoilKey::Spacing, 20}, {CoilKey::Z, 3}}),
                   {{CoilKind::Loop, 0.1, 0, 0, 0, 50, -0.07, 2}, {CoilKind::Loop, 0.1, 0, 0, 0, 50, 0.13, 2}}},
        PresetCase{"AntiHelmholtz", Spec(SpecKind::AntiHelmholtz, 10, 50, 2),
                   {{CoilKind::Loop, 0.1, 0, 0, 0, 50, -0.05, 2}, {CoilKind::Loop, 0.1, 0, 0, 0, 50, 0.05, -2}}},
        PresetCase{"Maxwell", Spec(SpecKind::Maxwell, 10, 64, 1),
                   {{CoilKind::Loop, 0.1, 0, 0, 0, 64, 0, 1},
                    {CoilKind::Loop, 0.1 * kR4_7, 0, 0, 0, 49, -0.1 * kR3_7, 1},
                    {CoilKind::Loop, 0.1 * kR4_7, 0, 0, 0, 49, 0.1 * kR3_7, 1}}},
        PresetCase{"MaxwellGradient", Spec(SpecKind::MaxwellGradient, 10, 50, 2),
                   {{CoilKind::Loop, 0.1, 0, 0, 0, 50, -0.05 * kR3, 2}, {CoilKind::Loop, 0.1, 0, 0, 0, 50, 0.05 * kR3, -2}}},
        PresetCase{"ThickHelmholtzOfMeanRadius",
                   WithKeys(OfKind(SpecKind::Helmholtz), {{CoilKey::Inner, 9}, {CoilKey::Outer, 11}, {CoilKey::Length, 2},
                                                          {CoilKey::Turns, 300}, {CoilKey::Current, 1}}),
                   {{CoilKind::Thick, 0, 0.09, 0.11, 0.02, 300, -0.05, 1}, {CoilKind::Thick, 0, 0.09, 0.11, 0.02, 300, 0.05, 1}}},
        PresetCase{"Thick", WithKeys(OfKind(SpecKind::Thick), {{CoilKey::Inner, 4}, {CoilKey::Outer, 6}, {CoilKey::Length, 3},
                                                                 {CoilKey::Turns, 500}, {CoilKey::Z, -1}}),
                   {{CoilKind::Thick, 0, 0.04, 0.06, 0.03, 500, -0.01, 1}}}),
    [](const testing::TestParamInfo<PresetCase>& info) { return info.param.name; });

// ---- The refusals, each with the key it names.

struct RefusedCase {
    const char* name;
    CoilSpec spec;
    // The key the message is about, which need not be one that was typed: a missing key is named
    // too.
    CoilKey key;
    SpecFault fault;
    // Compared word for word, so rewording a message means changing it here as well.
    const char* english;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedSpec : public testing::TestWithParam<RefusedCase> {};

// The default current of 1.5 A is valid, so a spec without a current is not refused for that. The
// Spanish text is only required to exist.
TEST_P(RefusedSpec, NamesTheKeyAndTheReason) {
    const RefusedCase& c = GetParam();
    const std::optional<SpecProblem> problem = ProblemOf(c.spec, 1.5);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->key, c.key);
    EXPECT_EQ(problem->fault, c.fault);
    EXPECT_EQ(ProblemText(*problem, c.spec.kind, Language::English), c.english);
    EXPECT_FALSE(ProblemText(*problem, c.spec.kind, Language::Spanish).empty());
}

// The valid bases of the refusal cases, also used as coils by the field tests below. They must
// stay valid: a second fault in a base could be reported in place of the one under test.
const CoilSpec kLoop = Spec(SpecKind::Loop, 5, 10, 1);
const CoilSpec kThick = WithKeys(OfKind(SpecKind::Thick), {{CoilKey::Inner, 4}, {CoilKey::Outer, 6}, {CoilKey::Length, 3}, {CoilKey::Turns, 500}});

// Some cases sit on a boundary. Inner 6 against outer 6 is refused, so equality is not allowed. A
// radius of 1e-322 cm is above 0, but a hundredth of it is under half the smallest double and
// rounds to 0 m, which needs a fault of its own. Turns and current of 1e300 are each finite, while
// their product, 1e600, is beyond the largest double of about 1.8e308. A preset with inner and
// outer but no length is refused with the absent key named.
INSTANTIATE_TEST_SUITE_P(
    CoilSpecs, RefusedSpec,
    testing::Values(
        RefusedCase{"LoopWithoutRadius", WithKeys(OfKind(SpecKind::Loop), {{CoilKey::Turns, 3}}), CoilKey::Radius,
                    SpecFault::Missing, "a loop needs the radius"},
        RefusedCase{"SolenoidWithoutLength", Spec(SpecKind::Solenoid, 5, 100, 1), CoilKey::Length, SpecFault::Missing,
                    "a solenoid needs the length"},
        RefusedCase{"ThickWithoutTurns", WithKeys(OfKind(SpecKind::Thick), {{CoilKey::Inner, 4}, {CoilKey::Outer, 6}, {CoilKey::Length, 3}}),
                    CoilKey::Turns, SpecFault::Missing, "a thick needs the number of turns"},
        RefusedCase{"LoopWithALength", WithKeys(kLoop, {{CoilKey::Length, 2}}), CoilKey::Length, SpecFault::NotForKind,
                    "a loop takes no length"},
        RefusedCase{"ThickWithARadius", WithKeys(kThick, {{CoilKey::Radius, 5}}), CoilKey::Radius, SpecFault::NotForKind,
                    "a thick takes no radius"},
        RefusedCase{"LoopWithASpacing", WithKeys(kLoop, {{CoilKey::Spacing, 5}}), CoilKey::Spacing, SpecFault::NotForKind,
                    "a loop takes no spacing"},
        RefusedCase{"ZeroRadius", WithKeys(kLoop, {{CoilKey::Radius, 0}}), CoilKey::Radius, SpecFault::NotPositive,
                    "the radius must be above 0"},
        RefusedCase{"NegativeTurns", WithKeys(kLoop, {{CoilKey::Turns, -3}}), CoilKey::Turns, SpecFault::NotPositive,
                    "the number of turns must be above 0"},
        RefusedCase{"ZeroLength", WithKeys(kThick, {{CoilKey::Length, 0}}), CoilKey::Length, SpecFault::NotPositive,
                    "the length must be above 0"},
        RefusedCase{"NegativeWire", WithKeys(kLoop, {{CoilKey::Wire, -1}}), CoilKey::Wire, SpecFault::NotPositive,
                    "the wire's diameter must be above 0"},
        RefusedCase{"InnerAtOuter", WithKeys(kThick, {{CoilKey::Inner, 6}}), CoilKey::Inner, SpecFault::InnerNotBelowOuter,
                    "the inner radius must be below the outer one"},
        RefusedCase{"InnerBeyondOuter", WithKeys(kThick, {{CoilKey::Inner, 7}}), CoilKey::Inner,
                    SpecFault::InnerNotBelowOuter, "the inner radius must be below the outer one"},
        RefusedCase{"RadiusZeroInMetres", WithKeys(kLoop, {{CoilKey::Radius, 1e-322}}), CoilKey::Radius,
                    SpecFault::ZeroInMetres, "the radius is so small that it is 0 in metres"},
        RefusedCase{"InfiniteCurrent", WithKeys(kLoop, {{CoilKey::Current, INFINITY}}), CoilKey::Current,
                    SpecFault::NotFinite, "the current must be finite"},
        RefusedCase{"AmpereTurnsOverflow", WithKeys(kLoop, {{CoilKey::Turns, 1e300}, {CoilKey::Current, 1e300}}),
                    CoilKey::Current, SpecFault::Overflows, "the product of turns and current overflows"},
        RefusedCase{"PresetWithoutRadius", WithKeys(OfKind(SpecKind::Helmholtz), {{CoilKey::Turns, 3}}), CoilKey::Radius,
                    SpecFault::Missing, "a helmholtz needs the radius"},
        RefusedCase{"PresetWithTwoOfThree",
                    WithKeys(Spec(SpecKind::Maxwell, 10, 5, 1), {{CoilKey::Inner, 9}, {CoilKey::Outer, 11}}),
                    CoilKey::Length, SpecFault::NotAllThree,
                    "thick coils of a preset need length, inner and outer together"},
        RefusedCase{"PresetZeroSpacing", WithKeys(Spec(SpecKind::AntiHelmholtz, 10, 5, 1), {{CoilKey::Spacing, 0}}),
                    CoilKey::Spacing, SpecFault::NotPositive, "the spacing must be above 0"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// A round trip through the words, over a list written by hand: a new kind has to be added to it to
// be covered.
TEST(CoilSpecs, KindsAndKeysByTheirWords) {
    for (SpecKind kind : {SpecKind::Loop, SpecKind::Solenoid, SpecKind::Thick, SpecKind::Helmholtz,
                          SpecKind::AntiHelmholtz, SpecKind::Maxwell, SpecKind::MaxwellGradient})
        EXPECT_EQ(SpecKindOfWord(SpecKindWord(kind)), kind);
    // The words are matched with their case, so a capital letter makes it unknown.
    EXPECT_FALSE(SpecKindOfWord("Loop"));
    EXPECT_EQ(CoilKeyOfWord("outer"), CoilKey::Outer);
    EXPECT_FALSE(CoilKeyOfWord("diameter"));
    // The default current stands for one not given.
    EXPECT_EQ(CoilsOf(WithKeys(OfKind(SpecKind::Loop), {{CoilKey::Radius, 5}, {CoilKey::Turns, 2}}), 0.75)[0].current, 0.75);
}

// ---- Every kind's flux function against its field: Bz = (1/ρ)·∂ψ/∂ρ, Bρ = −(1/ρ)·∂ψ/∂z.

struct KindCase {
    const char* name;
    CoilSpec spec;
    // Given in metres, unlike the spec's cm. ρ must be above 0, as the test divides by it and
    // scales its step with it, and the point must lie well off a loop or a sheet, where the
    // derivatives break down.
    double rho, z;  // m
};
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class FluxFunction : public testing::TestWithParam<KindCase> {};

// Checks ψ and the field against each other, with no outside reference: a wrong factor or sign in
// just one of them shows up here. By these relations ψ is the flux through the circle of radius ρ
// divided by 2π.
TEST_P(FluxFunction, ItsDerivativesAreTheField) {
    const KindCase& c = GetParam();
    const CoilSystem system = SystemOf({c.spec}, 1);
    // At ρ = 0.05 m the step is 5e-6 m and the stencil reaches 1e-5 m to each side.
    const double h = 1e-4 * c.rho;
    // Five-point central differences: the error is h⁴ times the fifth derivative.
    auto derivative = [&](double dRho, double dZ) {
        // k counts steps along the one direction that is not 0. The step passed in must be h
        // itself, because the division below uses h.
        auto psi = [&](double k) { return *PsiOf(system, AtMetres(c.rho + k * dRho, c.z + k * dZ)).value; };
        // For a ψ rising by h a step this is (−2 + 8 + 8 − 2)·h/(12h) = 1, the right slope.
        return (psi(-2) - 8 * psi(-1) + 8 * psi(1) - psi(2)) / (12 * h);
    };
    const Field field = SheetFieldOf(system, AtMetres(c.rho, c.z));
    ASSERT_TRUE(field.br.value && field.bz.value);
    const double magnitude = *field.b.value;
    // Measured against the whole field, since one component can be close to 0 and a tolerance
    // relative to it would then be too tight.
    EXPECT_NEAR(derivative(h, 0) / c.rho, *field.bz.value, 1e-8 * magnitude);
    EXPECT_NEAR(-derivative(0, h) / c.rho, *field.br.value, 1e-8 * magnitude);
}

// The points cover the regions where a formula may take another branch: within the winding (5 cm,
// between 4 and 6), in the bore, outside, and past an end (12 cm, where the solenoid stops at 10).
// The thick coils set no current and run on the default of 1 A.
INSTANTIATE_TEST_SUITE_P(
    CoilSystems, FluxFunction,
    testing::Values(KindCase{"LoopInside", kLoop, 0.02, 0.01}, KindCase{"LoopOutside", kLoop, 0.09, -0.03},
                    KindCase{"SolenoidInside", WithKeys(Spec(SpecKind::Solenoid, 5, 300, 1), {{CoilKey::Length, 20}}), 0.03, 0.08},
                    KindCase{"SolenoidBeyondItsEnd", WithKeys(Spec(SpecKind::Solenoid, 5, 300, 1), {{CoilKey::Length, 20}}), 0.06, 0.12},
                    KindCase{"ThickInItsSection", kThick, 0.05, 0.005}, KindCase{"ThickInTheBore", kThick, 0.02, 0.01},
                    KindCase{"ThickOutside", kThick, 0.1, -0.04},
                    KindCase{"MaxwellOfThickCoils",
                             WithKeys(OfKind(SpecKind::Maxwell), {{CoilKey::Inner, 9}, {CoilKey::Outer, 11}, {CoilKey::Length, 2}, {CoilKey::Turns, 100}}),
                             0.04, 0.03}),
    [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// ---- Points where a component has no value say why, and never give NaN.

TEST(CoilSystems, SingularPointsHaveReasons) {
    const CoilSystem loop = SystemOf({kLoop}, 1);
    // The wire of this loop is at ρ = 5 cm, z = 0, exactly this point.
    const Field onWire = SheetFieldOf(loop, AtMetres(0.05, 0));
    EXPECT_EQ(onWire.br.reason, Reason::OnLoop);
    EXPECT_EQ(onWire.bz.reason, Reason::OnLoop);
    // The magnitude needs both components, so it has no value when they have none.
    EXPECT_FALSE(onWire.b.value);
    EXPECT_EQ(PsiOf(loop, AtMetres(0.05, 0)).reason, Reason::OnLoop);

    const CoilSystem solenoid = SystemOf({WithKeys(Spec(SpecKind::Solenoid, 5, 300, 1), {{CoilKey::Length, 20}})}, 1);
    // On the sheet itself Bz jumps between its inner and outer values, so it has none there, while
    // Bρ is continuous.
    const Field onSheet = SheetFieldOf(solenoid, AtMetres(0.05, 0.02));
    EXPECT_TRUE(onSheet.br.value);
    EXPECT_EQ(onSheet.bz.reason, Reason::OnSheet);
    // The sheet ends at half of 20 cm, z = 0.1 m, and there Bρ grows without bound. The flux
    // function stays finite, as the next check asks.
    EXPECT_EQ(SheetFieldOf(solenoid, AtMetres(0.05, 0.1)).br.reason, Reason::SheetEdge);
    EXPECT_TRUE(PsiOf(solenoid, AtMetres(0.05, 0.1)).value);

    // The thick coil's field is finite everywhere, its corners too.
    const CoilSystem thick = SystemOf({kThick}, 1);
    // The corner of the section: outer radius 6 cm, half of the 3 cm length.
    const Field corner = SheetFieldOf(thick, AtMetres(0.06, 0.015));
    ASSERT_TRUE(corner.br.value && corner.bz.value && corner.b.value);
    // A value can be present and still be infinite or NaN, so being finite is checked separately.
    EXPECT_TRUE(std::isfinite(*corner.br.value) && std::isfinite(*corner.bz.value));

    // A second coil's value does not hide the first one's reason.
    CoilSystem both = loop;
    // The thick coil has a finite field at the loop's wire. Adding it must not turn the sum into a
    // number, since one term of that sum has none.
    both.coils.push_back(thick.coils[0]);
    EXPECT_EQ(SheetFieldOf(both, AtMetres(0.05, 0)).bz.reason, Reason::OnLoop);
    // The ideal model says nothing off the axis.
    EXPECT_FALSE(IdealFieldOf(thick, AtMetres(0.01, 0)).bz.value);
    // Off the axis there is no value and no reason either: the point is not singular, the model
    // just does not cover it.
    EXPECT_EQ(IdealFieldOf(thick, AtMetres(0.01, 0)).bz.reason, Reason::None);
}

// ---- The winding is the system of one solenoid, to the last bit.

struct WindingCase {
    const char* name;
    Winding winding;
};
void PrintTo(const WindingCase& c, std::ostream* out) { *out << c.name; }

class WindingAsSystem : public testing::TestWithParam<WindingCase> {};

// The one conversion keeps the typed density: the system's sheet, flux,
// formula and helix inputs are those of the winding's own formulas (the
// current sheet of n·I, the ideal solenoid of n, the calculator's inputs), bit
// for bit, at points inside, outside, on the axis and across it.
TEST_P(WindingAsSystem, GivesTheWindingsNumbersExactly) {
    const Winding& w = GetParam().winding;
    const CoilSystem system = SystemOf(w);
    ASSERT_EQ(system.coils.size(), 1u);
    const Coil& coil = system.coils[0];
    EXPECT_EQ(coil.kind, CoilKind::Solenoid);
    EXPECT_EQ(coil.centre, 0);
    EXPECT_EQ(coil.radius, Metres(w.radiusCm));
    EXPECT_EQ(coil.length, Metres(w.lengthCm));
    // The same product, formed in the same order, or the exact comparison could fail in the last
    // bit.
    EXPECT_EQ(coil.turns, w.turns * Metres(w.lengthCm));  // N = n·l
    EXPECT_EQ(coil.TurnsPerMetre(), w.turns);
    EXPECT_EQ(coil.SurfaceCurrent(), w.turns * w.current);
    const trazemo::CurrentSheet sheet =
        trazemo::SheetOfWinding(w.turns, w.current, Metres(w.radiusCm), Metres(w.lengthCm));
    // The points are the centre, one inside, one across the axis with negative ρ, one outside, and
    // one on the axis beyond the end. None has |ρ| equal to the radius, so both field components
    // have values at each of them.
    for (const PlanePoint at : {PlanePoint{}, PlanePoint{.rhoCm = 0.6 * w.radiusCm, .zCm = 0.2 * w.lengthCm},
                                PlanePoint{.rhoCm = -0.3 * w.radiusCm, .zCm = -0.45 * w.lengthCm},
                                PlanePoint{.rhoCm = 2.5 * w.radiusCm, .zCm = 0.7 * w.lengthCm},
                                PlanePoint{.zCm = 1.5 * w.lengthCm}}) {
        SCOPED_TRACE(testing::Message() << "rho " << at.rhoCm << " cm, z " << at.zCm << " cm");
        // The sheet formulas take the distance from the axis, so the sign of ρ is dropped here.
        // The helix inputs below get the signed ρ as typed.
        const double rho = Metres(std::fabs(at.rhoCm)), z = Metres(at.zCm);
        const trazemo::SheetField expected = trazemo::CurrentSheetField(sheet, rho, z);
        const Field field = SheetFieldOf(system, at);
        ASSERT_TRUE(field.br.value && field.bz.value);
        EXPECT_EQ(*field.br.value, expected.bRho);
        EXPECT_EQ(*field.bz.value, expected.bZ);
        EXPECT_EQ(*PsiOf(system, at).value, trazemo::CurrentSheetPotential(sheet, rho, z).psi);
        // Only the points on the axis are compared, since elsewhere the ideal model has no value
        // to read.
        if (at.rhoCm == 0)
            EXPECT_EQ(*IdealFieldOf(system, at).bz.value,
                      trazemo::IdealAxialField(w.turns, w.current, Metres(w.lengthCm), Metres(w.radiusCm), z));
        // The integration step comes from the winding and is passed beside the coil.
        const HelixSumInputs in = HelixInputsOf(coil, w.step, at);
        const HelixSumInputs typed =
            HelixSumInputsAsTyped(w.turns, w.radiusCm, w.lengthCm, w.current, at.rhoCm, at.zCm, w.step);
        EXPECT_EQ(in.n, typed.n);
        EXPECT_EQ(in.a, typed.a);
        EXPECT_EQ(in.L, typed.L);
        EXPECT_EQ(in.I, typed.I);
        EXPECT_EQ(in.y0, typed.y0);
        EXPECT_EQ(in.z0, typed.z0);
        EXPECT_EQ(in.N, typed.N);
    }
}

// The windings are filled by position: turns per metre, radius and length in cm, current, step.
// The last one has a negative current, so the sign has to survive the conversion too.
INSTANTIATE_TEST_SUITE_P(
    CoilSystems, WindingAsSystem,
    testing::Values(WindingCase{"TheCalculatorsDefault", DefaultWinding()},
                    // N/l rounds away from n here: the coil keeps n as typed.
                    WindingCase{"ThreeTurnsPerMetreOverTenCm", Winding{3, 7.3, 10, 0.7, 0.05}},
                    WindingCase{"ShortAndThin", Winding{1000, 2.5, 10.3, 3.3, 0.1}},
                    WindingCase{"OddDecimals", Winding{777.7, 1.234, 7.77, -0.123, 0.2}}),
    [](const testing::TestParamInfo<WindingCase>& info) { return info.param.name; });

TEST(CoilSystems, AWindingsDensityIsNotItsRoundedTurnsOverItsLength) {
    // Why the coil keeps n: N = n·l rounded, divided by l again, is not n.
    const Coil coil = SolenoidOf(Winding{3, 7.3, 10, 0.7, 0.05});
    // In doubles 3·0.1 is 0.30000000000000004, and divided by 0.1 that gives 3.0000000000000004.
    // If the coil recomputed n this way, the bit-for-bit comparisons above would fail.
    EXPECT_NE(coil.turns / coil.length, 3.0);
    EXPECT_EQ(coil.TurnsPerMetre(), 3.0);
    // A typed solenoid is given by its turns: n is N/l, its sheet N·I/l.
    const Coil typed = SystemOf({WithKeys(Spec(SpecKind::Solenoid, 5, 300, 1.5), {{CoilKey::Length, 20}})}, 0).coils[0];
    // Left empty, the density is derived on request: 300/0.2 = 1500 turns a metre.
    EXPECT_FALSE(typed.turnsPerMetre);
    EXPECT_EQ(typed.TurnsPerMetre(), 300 / Metres(20));
    // The product is taken before the division, 450/0.2 = 2250 A/m; another order could round
    // differently and miss the exact match.
    EXPECT_EQ(typed.SurfaceCurrent(), 300 * 1.5 / Metres(20));
}

}  // namespace

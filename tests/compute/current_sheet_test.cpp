// The finite current sheet's field and potential against a fixture made by
// direct quadrature of the Biot–Savart integral (fixtures/), the on-axis
// formula, the curl of its own potential, and the physics it must reproduce.
#include "compute/current_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "compute/errors.h"
#include "compute/ideal_solenoid.h"

namespace {

using trazemo::CurrentSheet;
using trazemo::CurrentSheetField;
using trazemo::CurrentSheetPotential;
using trazemo::SheetPointKind;

constexpr double kMu0 = 1.2566370616e-6;  // the program's value, as the fixture takes it
constexpr double kPi = 3.14159265358979323846;

struct FixturePoint {
    const char* label;
    double a, L, surfaceCurrent, rho, z;
    double bRho, bZ, aPhi;  // by quadrature
};

const FixturePoint kFixture[] = {
#include "tests/compute/fixtures/current_sheet_fixture.inc"
};

// The accuracy asked for: 13 significant digits of the field, each component
// measured against the field's magnitude there (a component may pass through
// zero), and of the potential (positive off the axis).
constexpr double kDigits13 = 1e-13;

TEST(CurrentSheetField, MatchesTheQuadratureFixture) {
    double worstField = 0, worstPotential = 0;
    std::string worstFieldAt, worstPotentialAt;
    for (const FixturePoint& p : kFixture) {
        SCOPED_TRACE(p.label);
        const CurrentSheet sheet{p.a, p.L, p.surfaceCurrent};
        const trazemo::SheetField field = CurrentSheetField(sheet, p.rho, p.z);
        const trazemo::SheetPotential potential = CurrentSheetPotential(sheet, p.rho, p.z);
        EXPECT_EQ(field.kind, SheetPointKind::Regular);
        const double magnitude = std::hypot(p.bRho, p.bZ);
        const double fieldError = std::max(std::fabs(field.bRho - p.bRho), std::fabs(field.bZ - p.bZ)) / magnitude;
        EXPECT_LE(fieldError, kDigits13) << "B_rho " << field.bRho << " vs " << p.bRho << ", B_z " << field.bZ
                                         << " vs " << p.bZ;
        if (fieldError > worstField) worstField = fieldError, worstFieldAt = p.label;
        if (p.rho == 0) {
            EXPECT_EQ(potential.aPhi, 0);
            EXPECT_EQ(field.bRho, 0);
            continue;
        }
        const double potentialError = std::fabs(potential.aPhi - p.aPhi) / std::fabs(p.aPhi);
        EXPECT_LE(potentialError, kDigits13) << "A_phi " << potential.aPhi << " vs " << p.aPhi;
        EXPECT_NEAR(potential.psi, potential.aPhi * p.rho, 1e-15 * std::fabs(potential.psi));
        if (potentialError > worstPotential) worstPotential = potentialError, worstPotentialAt = p.label;
    }
    std::printf("worst relative error: field %.2e (%s), potential %.2e (%s)\n", worstField, worstFieldAt.c_str(),
                worstPotential, worstPotentialAt.c_str());
}

struct Coil {
    double a, L, surfaceCurrent;
};

// Short, the window's default, cube-like and long.
const Coil kCoils[] = {{0.05, 0.0005, 1000}, {0.08, 0.6, 5711.4}, {1, 1, 1}, {0.01, 2, 1e4}};

TEST(CurrentSheetField, OnTheAxisIsTheOnAxisFormula) {
    for (const Coil& c : kCoils) {
        for (const double zOverL : {0.0, 0.2, -0.45, 0.5, 0.55, 1.5, -3.0}) {
            const double z = zOverL * c.L;
            SCOPED_TRACE(testing::Message() << "a=" << c.a << " L=" << c.L << " z=" << z);
            const trazemo::SheetField field = CurrentSheetField({c.a, c.L, c.surfaceCurrent}, 0, z);
            // IdealAxialField takes n and I apart; n·I is what matters.
            const double expected = trazemo::IdealAxialField(c.surfaceCurrent, 1, c.L, c.a, z);
            EXPECT_NEAR(field.bZ, expected, 1e-13 * std::fabs(expected));
            EXPECT_EQ(field.bRho, 0);
        }
    }
}

TEST(CurrentSheetField, TheSheetAndItsEdgesAreFlaggedNeverNaN) {
    const CurrentSheet sheet{0.08, 0.6, 5711.4};
    const double jump = kMu0 * sheet.surfaceCurrent;
    for (const double z : {0.0, 0.1, -0.29}) {
        SCOPED_TRACE(testing::Message() << "z=" << z);
        const trazemo::SheetField on = CurrentSheetField(sheet, 0.08, z);
        const trazemo::SheetField in = CurrentSheetField(sheet, 0.08 * (1 - 1e-12), z);
        const trazemo::SheetField out = CurrentSheetField(sheet, 0.08 * (1 + 1e-12), z);
        EXPECT_EQ(on.kind, SheetPointKind::OnSheet);
        EXPECT_EQ(in.kind, SheetPointKind::Regular);
        // Bz jumps by mu0·n·I across the sheet, and the value on it is the mean;
        // Bρ goes through continuously.
        EXPECT_NEAR(in.bZ - out.bZ, jump, 1e-9 * jump);
        EXPECT_NEAR(on.bZ, (in.bZ + out.bZ) / 2, 1e-9 * jump);
        EXPECT_NEAR(on.bRho, in.bRho, 1e-9 * jump);
        EXPECT_NEAR(on.bRho, out.bRho, 1e-9 * jump);
    }
    for (const double z : {0.3, -0.3}) {
        const trazemo::SheetField edge = CurrentSheetField(sheet, 0.08, z);
        EXPECT_EQ(edge.kind, SheetPointKind::OnEdge);
        EXPECT_EQ(edge.bRho, 0);
        EXPECT_EQ(edge.bZ, 0);
        // A_φ is finite there, and continuous.
        const double aPhi = CurrentSheetPotential(sheet, 0.08, z).aPhi;
        EXPECT_TRUE(std::isfinite(aPhi));
        EXPECT_NEAR(aPhi, CurrentSheetPotential(sheet, 0.08 + 1e-9, z).aPhi, 1e-6 * aPhi);
    }
    // Near an edge Bρ grows like the field of a half-plane of current:
    // (mu0·n·I/2π)·ln(1/d), so each tenfold step closer adds (mu0·n·I/2π)·ln 10.
    // Above the upper edge (z = L/2 + d on the cylinder) it points outward.
    double previous = CurrentSheetField(sheet, 0.08, 0.3 + 1e-4).bRho;
    for (double d = 1e-5; d >= 1e-11; d /= 10) {
        const double bRho = CurrentSheetField(sheet, 0.08, 0.3 + d).bRho;
        EXPECT_TRUE(std::isfinite(bRho));
        EXPECT_NEAR(bRho - previous, jump / (2 * kPi) * std::log(10.0), 1e-3 * jump) << "d=" << d;
        previous = bRho;
    }
}

TEST(CurrentSheetField, RefusesWhatIsNotACoilOrAPoint) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const CurrentSheet bad[] = {{0, 1, 1}, {-1, 1, 1}, {1, 0, 1}, {1, -2, 1}, {nan, 1, 1}, {1, inf, 1}, {1, 1, nan}};
    for (const CurrentSheet& sheet : bad) {
        EXPECT_THROW(CurrentSheetField(sheet, 0.5, 0), std::invalid_argument);
        EXPECT_THROW(CurrentSheetPotential(sheet, 0.5, 0), std::invalid_argument);
    }
    const CurrentSheet good{1, 1, 1};
    for (const auto& [rho, z] : {std::pair{nan, 0.0}, {0.0, nan}, {inf, 0.0}, {0.0, -inf}}) {
        EXPECT_THROW(CurrentSheetField(good, rho, z), std::invalid_argument);
        EXPECT_THROW(CurrentSheetPotential(good, rho, z), std::invalid_argument);
    }
    // Beyond double's range: the program's overflow error, never an infinity.
    EXPECT_THROW(CurrentSheetPotential({1e300, 1e300, 1e300}, 5e299, 0), trazemo::FloatingPointError);
}

TEST(CurrentSheetField, ANegativeRhoIsThePointAcrossTheAxis) {
    const CurrentSheet sheet{0.08, 0.6, 5711.4};
    const trazemo::SheetField here = CurrentSheetField(sheet, 0.05, 0.2);
    const trazemo::SheetField across = CurrentSheetField(sheet, -0.05, 0.2);
    EXPECT_EQ(across.bRho, here.bRho);  // outward from the axis, at either point
    EXPECT_EQ(across.bZ, here.bZ);
    EXPECT_GT(here.bRho, 0);            // spreading out towards the upper end
    // Along the line through both points: outward is its positive direction at
    // +Ro and its negative one at −Ro (the window's T = 180°).
    EXPECT_EQ(trazemo::RadialAlongSignedAxis(here.bRho, 0.05), here.bRho);
    EXPECT_EQ(trazemo::RadialAlongSignedAxis(across.bRho, -0.05), -here.bRho);
    EXPECT_EQ(CurrentSheetPotential(sheet, -0.05, 0.2).aPhi, CurrentSheetPotential(sheet, 0.05, 0.2).aPhi);
}

// B = curl A for the azimuthal potential: Bρ = −∂A_φ/∂z, Bz = (1/ρ)·∂(ρ·A_φ)/∂ρ,
// here by five-point central differences of the potential alone, with steps of
// a thousandth of the local scale: truncation about (h/ℓ)^4, rounding about
// 1e-16·ℓ/h, so agreement to 1e-9 of |B| shows that the two closed forms
// (and the axis series of A_φ) describe the same field.
TEST(CurrentSheetPotential, ItsCurlIsTheField) {
    struct CurlCase {
        Coil coil;
        double rho, z;
    };
    const CurlCase cases[] = {
        {{0.08, 0.6, 5711.4}, 0.04, 0.1},    {{0.08, 0.6, 5711.4}, 0.12, 0.29},  {{0.08, 0.6, 5711.4}, 0.0002, 0.3},
        {{0.08, 0.6, 5711.4}, 0.00008, 0.2}, {{0.08, 0.6, 5711.4}, 0.07, -0.35}, {{0.08, 0.6, 5711.4}, 1.5, 2},
        {{0.05, 0.0005, 1000}, 0.03, 0.01},  {{0.01, 2, 1e4}, 0.02, 0.3},        {{1, 1, 1}, 0.5, 0.6},
    };
    for (const CurlCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.coil.a << " rho=" << c.rho << " z=" << c.z);
        const CurrentSheet sheet{c.coil.a, c.coil.L, c.coil.surfaceCurrent};
        const double scale = std::min({std::fabs(c.rho - c.coil.a), std::hypot(c.z - c.coil.L / 2, c.rho - c.coil.a),
                                       std::hypot(c.z + c.coil.L / 2, c.rho - c.coil.a), c.coil.a});
        const double h = 1e-3 * scale;
        auto derivative = [h](auto f) { return (f(-2) - 8 * f(-1) + 8 * f(1) - f(2)) / (12 * h); };
        const double dAdz = derivative([&](int i) { return CurrentSheetPotential(sheet, c.rho, c.z + i * h).aPhi; });
        const double dPsidRho =
            derivative([&](int i) { return CurrentSheetPotential(sheet, c.rho + i * h, c.z).psi; });
        const trazemo::SheetField field = CurrentSheetField(sheet, c.rho, c.z);
        const double magnitude = std::hypot(field.bRho, field.bZ);
        EXPECT_NEAR(-dAdz, field.bRho, 1e-9 * magnitude);
        EXPECT_NEAR(dPsidRho / c.rho, field.bZ, 1e-9 * magnitude);
    }
}

// Far away the sheet is a dipole of moment m = n·I·πa²·L along z:
// B = mu0/(4π)·(3(m·r̂)r̂ − m)/R³. The next term of the expansion is smaller by
// (size/R)², so the difference must fall a hundredfold per tenfold distance.
TEST(CurrentSheetField, FarAwayItIsADipole) {
    for (const Coil& c : kCoils) {
        const double size = std::max(c.a, c.L / 2);
        for (const double angle : {0.0, 0.6, 1.2, kPi / 2, 2.5}) {
            double previous = 0;
            for (const double distance : {30 * size, 300 * size}) {
                SCOPED_TRACE(testing::Message() << "a=" << c.a << " L=" << c.L << " angle=" << angle
                                                << " R=" << distance);
                const double rho = distance * std::sin(angle), z = distance * std::cos(angle);
                const double moment = c.surfaceCurrent * kPi * c.a * c.a * c.L;
                const double k = kMu0 / (4 * kPi) * moment / (distance * distance * distance);
                const double dipoleRho = k * 3 * std::cos(angle) * std::sin(angle);
                const double dipoleZ = k * (3 * std::cos(angle) * std::cos(angle) - 1);
                const trazemo::SheetField field = CurrentSheetField({c.a, c.L, c.surfaceCurrent}, rho, z);
                const double difference = std::hypot(field.bRho - dipoleRho, field.bZ - dipoleZ) / std::hypot(dipoleRho, dipoleZ);
                EXPECT_LT(difference, 3 * (size / distance) * (size / distance));
                if (previous > 1e-10) {
                    EXPECT_NEAR(previous / difference, 100, 10);
                }
                previous = difference;
            }
        }
    }
}

// Inside an ever longer sheet the field at the middle tends to mu0·n·I, off
// the axis too, with a deficit of order (a/L)²; outside it, to nothing.
TEST(CurrentSheetField, ALongCoilIsTheInfiniteSolenoid) {
    const double n = 1000, I = 2, a = 0.01;
    const double infinite = trazemo::InfiniteSolenoidField(n, I);
    EXPECT_NEAR(infinite, kMu0 * n * I, 1e-15 * infinite);
    for (const double lengthOverRadius : {10.0, 100.0, 1000.0}) {
        SCOPED_TRACE(testing::Message() << "L/a=" << lengthOverRadius);
        const CurrentSheet sheet = trazemo::SheetOfWinding(n, I, a, lengthOverRadius * a);
        const double bound = 4 / (lengthOverRadius * lengthOverRadius);
        for (const double rhoOverRadius : {0.0, 0.5, 0.9}) {
            const trazemo::SheetField inside = CurrentSheetField(sheet, rhoOverRadius * a, 0);
            EXPECT_NEAR(inside.bZ / infinite, 1, bound);
            EXPECT_LT(1 - inside.bZ / infinite, bound);
            EXPECT_EQ(inside.bRho, 0);  // the middle plane is a plane of symmetry
        }
        EXPECT_LT(std::fabs(CurrentSheetField(sheet, 2 * a, 0).bZ / infinite), bound);
    }
}

}  // namespace

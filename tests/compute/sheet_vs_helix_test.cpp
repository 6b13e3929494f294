// The summed helix against the exact current sheet of the same winding: as the
// pitch and the angle step shrink, the helix's Bρ and Bz tend to the sheet's,
// but its azimuthal component Bt does not: it is the field of the net axial
// current I that a helix carries from one end to the other, which no sheet of
// azimuthal current has.
#include <gtest/gtest.h>

#include <cmath>

#include "compute/current_sheet.h"
#include "compute/field_inputs.h"
#include "compute/helix_field.h"

namespace {

constexpr double kMu0 = 1.2566370616e-6;
constexpr double kPi = 3.14159265358979323846;

struct CylindricalField {
    double bt, bRho, bz, b;  // T
};

// The only call of the helix sum in this file. The sum's frame: the winding
// from z = 0 to L about the z axis, the point at x0 = 0, y0 = ρ, z0 = zo + L/2
// (zo from the winding's middle, as the sheet takes it). The point lies on +y,
// so the outward radial direction is +y (Bρ = By) and the azimuthal one, φ̂,
// is −x (Bt = −Bx): the usual cylindrical sign, in which the field of a
// current in +z circles counter-clockwise seen from +z.
CylindricalField HelixAt(double n, double L, double a, double I, double rho, double zo, double dTheta) {
    const std::int32_t samples = trazemo::ExpectedSampleCount(L, trazemo::Pitch(n), dTheta);
    const trazemo::HelixFieldResult r =
        trazemo::IntegrateHelixField({n, L, a, I, 0, rho, zo + L / 2, dTheta, samples}, {});
    return CylindricalField{-r.Bx, r.By, r.Bz, r.B};
}

// The field of a straight wire of length L on the axis carrying I in +z, at
// (ρ, z) from its middle: mu0·I/(4πρ)·(sin θ2 − sin θ1), the angles under
// which its ends are seen from the point.
double AxialWireField(double I, double L, double rho, double z) {
    return kMu0 * I / (4 * kPi * rho) *
           ((L / 2 - z) / std::hypot(L / 2 - z, rho) + (L / 2 + z) / std::hypot(L / 2 + z, rho));
}

struct Point {
    double rho, z;
};

const double kA = 0.08, kL = 0.6, kSurfaceCurrent = 5711.4;  // the window's coil, n·I = 3420 × 1.67 A

// n·I held, the pitch 1/n and the step shrinking fourfold together: the sum's
// Bρ and Bz approach the sheet's in proportion to the pitch (the helix's
// ends, where it starts and stops at one angle, and the axial current's
// share of Bρ, are first order in it); the step's own error is far smaller.
TEST(SheetVersusHelix, TheHelixTendsToTheSheetAsPitchAndStepShrink) {
    const Point points[] = {{0.04, 0}, {0.04, 0.25}, {0.07, 0.29}, {0.0001, 0.4}, {0.12, 0.1}, {0.3, 0}};
    const struct {
        double n, dTheta;
    } windings[] = {{500, 0.04}, {2000, 0.01}, {8000, 0.0025}};
    for (const Point& p : points) {
        const trazemo::SheetField sheet = trazemo::CurrentSheetField({kA, kL, kSurfaceCurrent}, p.rho, p.z);
        const double size = std::hypot(sheet.bRho, sheet.bZ);
        double previous = 0;
        for (const auto& w : windings) {
            SCOPED_TRACE(testing::Message() << "rho=" << p.rho << " z=" << p.z << " n=" << w.n);
            const CylindricalField helix = HelixAt(w.n, kL, kA, kSurfaceCurrent / w.n, p.rho, p.z, w.dTheta);
            const double difference = std::hypot(helix.bRho - sheet.bRho, helix.bz - sheet.bZ) / size;
            // Within a few pitches over the length, 1/(n·L), of the field.
            EXPECT_LT(difference, 3 / (w.n * kL));
            if (previous != 0) {
                EXPECT_GT(previous / difference, 3.5);
                EXPECT_LT(previous / difference, 4.5);
            }
            previous = difference;
        }
    }
}

// What the helix has and the sheet lacks: Bt, the field of the net axial
// current I that the helix carries from one end to the other. Outside the
// winding it is about that of a straight wire of length L on the axis (within
// a couple of per cent: the current is spread round the cylinder, and each
// tilted turn adds a little, both of order (a/ρ)²); inside, it is a small
// fraction of that (nothing, for an infinitely long winding). Outside, it is a
// share of |B| that the sheet cannot show, and since far out it falls as 1/ρ²
// while the sheet's dipole field falls as 1/ρ³, that share grows with the
// distance: about 1 % at 30 cm from the window's coil, 4 % at 3 m.
TEST(SheetVersusHelix, BtIsTheFieldOfTheNetAxialCurrent) {
    const double n = 3420, I = 1.67, dTheta = 0.01;  // the window's defaults
    const Point outside[] = {{0.12, 0.1}, {0.3, 0}, {0.2, 0.5}, {1.0, 0}, {3.0, 0.5}};
    double previousShare = 0;
    for (const Point& p : outside) {
        SCOPED_TRACE(testing::Message() << "outside: rho=" << p.rho << " z=" << p.z);
        const CylindricalField helix = HelixAt(n, kL, kA, I, p.rho, p.z, dTheta);
        const double wire = AxialWireField(I, kL, p.rho, p.z);
        EXPECT_GT(helix.bt, 0);  // counter-clockwise about the current in +z
        EXPECT_NEAR(helix.bt, wire, 0.02 * wire);
        // Its share of |B|: the sheet's field and the wire's, at right angles.
        const trazemo::SheetField sheet =
            trazemo::CurrentSheetField(trazemo::SheetOfWinding(n, I, kA, kL), p.rho, p.z);
        const double share = wire / std::sqrt(sheet.bRho * sheet.bRho + sheet.bZ * sheet.bZ + wire * wire);
        EXPECT_NEAR(helix.bt / helix.b, share, 0.03 * share);
        if (p.rho >= 0.3) {
            EXPECT_GT(share, previousShare);
            previousShare = share;
        }
    }
    EXPECT_GT(previousShare, 0.03);
    // (Not near the wire, where the turns themselves make Bt ripple.)
    for (const Point p : {Point{0.04, 0}, Point{0.06, 0.2}, Point{0.04, -0.28}}) {
        SCOPED_TRACE(testing::Message() << "inside: rho=" << p.rho << " z=" << p.z);
        const CylindricalField helix = HelixAt(n, kL, kA, I, p.rho, p.z, dTheta);
        EXPECT_LT(std::fabs(helix.bt), 0.1 * AxialWireField(I, kL, p.rho, p.z));
    }
}

}  // namespace

// A thin loop's field and flux function against the Biot–Savart integral over
// the ring, summed directly in the test (the trapezoidal rule in the angle,
// which converges geometrically for a periodic integrand), and its on-axis form.
#include "compute/current_loop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using X = long double;

constexpr X kMu0 = 1.2566370616e-6L;  // the program's value
constexpr X kPi = 3.141592653589793238462643383279502884L;

struct RingSum {
    X bRho = 0, bZ = 0, aPhi = 0;
};

// The loop of radius a in z = 0, 1 A in +φ, seen from (ρ, 0, z):
// B = μ0/4π ∮ dl × R/|R|³ and A = μ0/4π ∮ dl/|R|, with n equal steps in φ.
RingSum BiotSavart(X a, X rho, X z, int n) {
    RingSum sum;
    for (int i = 0; i < n; ++i) {
        const X phi = 2 * kPi * i / n, c = std::cos(phi), s = std::sin(phi);
        const X rx = rho - a * c, ry = -a * s, rz = z;  // from the wire to the point
        const X r = std::sqrt(rx * rx + ry * ry + rz * rz), r3 = r * r * r;
        const X lx = -a * s, ly = a * c;                 // dl/dφ
        sum.bRho += (ly * rz) / r3;                      // (dl × R)_x, x being radial at the point
        sum.bZ += (lx * ry - ly * rx) / r3;
        sum.aPhi += ly / r;                              // A along y, the azimuth at the point
    }
    const X scale = kMu0 / (4 * kPi) * 2 * kPi / n;
    sum.bRho *= scale, sum.bZ *= scale, sum.aPhi *= scale;
    return sum;
}

struct LoopPoint {
    const char* name;
    X a, rho, z;
};
void PrintTo(const LoopPoint& p, std::ostream* out) { *out << p.name; }

class LoopAgainstBiotSavart : public testing::TestWithParam<LoopPoint> {};

TEST_P(LoopAgainstBiotSavart, FieldAndFluxFunction) {
    const LoopPoint& p = GetParam();
    // Enough steps that the ring sum has converged at the point's distance from the wire.
    const RingSum ring = BiotSavart(p.a, p.rho, p.z, 40000);
    const trazemo::LoopValues loop = trazemo::CurrentLoopField(p.a, p.rho, p.z);
    const X magnitude = std::hypot(ring.bRho, ring.bZ);
    EXPECT_LE(std::fabs(loop.bRho - ring.bRho), 1e-13L * magnitude) << double(loop.bRho) << " vs " << double(ring.bRho);
    EXPECT_LE(std::fabs(loop.bZ - ring.bZ), 1e-13L * magnitude) << double(loop.bZ) << " vs " << double(ring.bZ);
    const X psi = trazemo::CurrentLoopPsi(p.a, p.rho, p.z);
    EXPECT_LE(std::fabs(psi - p.rho * ring.aPhi), 1e-13L * std::fabs(psi));
}

INSTANTIATE_TEST_SUITE_P(
    CurrentLoop, LoopAgainstBiotSavart,
    testing::Values(LoopPoint{"Inside", 0.1L, 0.05L, 0.02L}, LoopPoint{"OutsideBelow", 0.1L, 0.3L, -0.2L},
                    LoopPoint{"InPlaneOutside", 0.1L, 0.12L, 0}, LoopPoint{"InPlaneInside", 0.1L, 0.05L, 0},
                    LoopPoint{"NearAxis", 0.1L, 1e-4L, 0.05L}, LoopPoint{"Far", 0.1L, 2, 3},
                    LoopPoint{"CloseToTheWire", 0.1L, 0.098L, 0.001L}, LoopPoint{"NearTheCentre", 0.02L, 2e-5L, 0}),
    [](const testing::TestParamInfo<LoopPoint>& info) { return info.param.name; });

TEST(CurrentLoop, OnTheAxisTheFieldIsTheTextbookOne) {
    const X a = 0.05L;
    for (X z : {0.0L, 0.01L, -0.2L, 3.0L}) {
        const trazemo::LoopValues loop = trazemo::CurrentLoopField(a, 0, z);
        EXPECT_EQ(loop.bRho, 0);
        const X expected = kMu0 * a * a / (2 * std::pow(a * a + z * z, 1.5L));
        EXPECT_LE(std::fabs(loop.bZ - expected), 1e-17L * expected);
        EXPECT_LE(std::fabs(trazemo::LoopAxialField(a, z) - expected), 1e-17L * expected);
        EXPECT_EQ(trazemo::CurrentLoopPsi(a, 0, z), 0);
    }
}

TEST(CurrentLoop, OnlyTheWireIsSingular) {
    EXPECT_TRUE(trazemo::OnLoopWire(0.1L, 0.1L, 0));
    EXPECT_FALSE(trazemo::OnLoopWire(0.1L, 0.1L, 1e-12L));
    EXPECT_FALSE(trazemo::OnLoopWire(0.1L, 0.1L + 1e-12L, 0));
    // A micrometre from a 10 cm loop the field is that of a long straight wire, μ0·I/(2π·d).
    const X d = 1e-6L;
    const trazemo::LoopValues loop = trazemo::CurrentLoopField(0.1L, 0.1L + d, 0);
    EXPECT_NEAR(double(loop.bZ / (-kMu0 / (2 * kPi * d))), 1, 1e-4);
    EXPECT_TRUE(std::isfinite(double(trazemo::CurrentLoopPsi(0.1L, 0.1L + d, 0))));
}

}  // namespace

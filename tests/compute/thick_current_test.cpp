// The thick winding's field against references written here: on the axis
// its closed form in inverse hyperbolic sines, off the axis (inside the
// winding's section and on its faces too) the double integral of loops over
// the section, with the loops' singularity at the point taken out by Duffy's
// transformation. Its flux function against its field.
#include "compute/thick_current.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "compute/current_loop.h"
#include "compute/gauss_legendre.h"

namespace {

using X = long double;
using trazemo::ThickCurrent;

constexpr X kMu0 = 1.2566370616e-6L;  // the program's value

const ThickCurrent kWinding{0.04, 0.06, 0.03, 500 * 2.0};  // 500 turns of 2 A, 4 to 6 cm, 3 cm long

// ∫ u/√(a² + u²) da = u·asinh(a/|u|).
X EndTerm(X inner, X outer, X u) {
    return u == 0 ? 0 : u * (std::asinh(outer / std::fabs(u)) - std::asinh(inner / std::fabs(u)));
}

X AxialReference(const ThickCurrent& w, X z) {
    const X density = kMu0 * w.current / (2 * X(w.length) * (X(w.outer) - X(w.inner)));
    return density * (EndTerm(w.inner, w.outer, z + X(w.length) / 2) - EndTerm(w.inner, w.outer, z - X(w.length) / 2));
}

TEST(ThickCurrent, OnTheAxisMatchesTheClosedForm) {
    for (X z : {0.0L, 0.01L, 0.015L, -0.02L, 0.1L, -0.3L, 1.0L}) {
        SCOPED_TRACE(double(z));
        const X expected = AxialReference(kWinding, z);
        const trazemo::ThickField field = trazemo::ThickCurrentField(kWinding, 0, double(z));
        EXPECT_EQ(field.bRho, 0);
        EXPECT_LE(std::fabs(field.bZ - expected), 1e-11L * expected) << field.bZ << " vs " << double(expected);
        EXPECT_LE(std::fabs(trazemo::ThickAxialField(kWinding, double(z)) - expected), 1e-13L * expected);
    }
}

struct Vector2 {
    X rho = 0, z = 0;
};

// Gauss–Legendre pieces of [0, 1] graded geometrically towards 0, or towards
// both ends. Towards 0 alone (Duffy's u) the piece below 1e-12 is left out: the
// integrand is bounded there, so its share is below 1e-12 of the integral, and
// its loops would round onto the point itself.
std::vector<std::pair<X, X>> Graded(bool bothEnds) {
    std::vector<std::pair<X, X>> pieces;
    if (bothEnds) pieces.push_back({0, 1e-12L});
    const X top = bothEnds ? 0.5L : 1;
    for (X lo = 1e-12L; lo < top; lo *= 8) pieces.push_back({lo, std::min(lo * 8, top)});
    if (bothEnds)
        for (std::size_t i = pieces.size(); i-- > 0;) pieces.push_back({1 - pieces[i].second, 1 - pieces[i].first});
    return pieces;
}

// ∫∫ over the triangle (p, q1, q2) of the loops' field at p: Duffy's map
// x = p + u·(q1 − p) + u·v·(q2 − q1) has the Jacobian u·det, which cancels the
// loop's 1/distance at p; u runs over pieces graded towards 0 for the
// logarithm that remains, v towards both ends, where a thin triangle's
// integrand peaks.
void AddTriangle(Vector2 point, Vector2 q1, Vector2 q2, X& bRho, X& bZ) {
    const X det = std::fabs((q1.rho - point.rho) * (q2.z - q1.z) - (q1.z - point.z) * (q2.rho - q1.rho));
    if (det == 0) return;
    const trazemo::GaussRule& rule = trazemo::GaussLegendreRule(20);
    for (auto [uLo, uHi] : Graded(false))
        for (std::size_t i = 0; i < rule.x.size(); ++i) {
            const X u = (uLo + uHi) / 2 + (uHi - uLo) / 2 * rule.x[i], wu = (uHi - uLo) / 2 * rule.w[i];
            for (auto [vLo, vHi] : Graded(true))
                for (std::size_t j = 0; j < rule.x.size(); ++j) {
                    const X v = (vLo + vHi) / 2 + (vHi - vLo) / 2 * rule.x[j], wv = (vHi - vLo) / 2 * rule.w[j];
                    const X a = point.rho + u * (q1.rho - point.rho) + u * v * (q2.rho - q1.rho);
                    const X zLoop = point.z + u * (q1.z - point.z) + u * v * (q2.z - q1.z);
                    const trazemo::LoopValues loop = trazemo::CurrentLoopField(a, point.rho, point.z - zLoop);
                    bRho += wu * wv * u * det * loop.bRho;
                    bZ += wu * wv * u * det * loop.bZ;
                }
        }
}

// The field of the loops filling the section, for a point in it or on its
// boundary: the section cut at the point into rectangles that have the point
// at a corner, each cut into two triangles from it.
Vector2 LoopIntegral(const ThickCurrent& w, X rho, X z) {
    const X bottom = -X(w.length) / 2, top = X(w.length) / 2;
    if (rho < w.inner || rho > w.outer || z < bottom || z > top)
        throw std::logic_error("the reference takes points of the section only");
    const X rhos[] = {w.inner, rho, w.outer}, zs[] = {bottom, z, top};
    const Vector2 point{rho, z};
    X bRho = 0, bZ = 0;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // The rectangle's corners in order round it from the point's corner.
            const X farRho = rhos[2 * i], farZ = zs[2 * j];
            const Vector2 alongRho{farRho, z}, opposite{farRho, farZ}, alongZ{rho, farZ};
            AddTriangle(point, alongRho, opposite, bRho, bZ);
            AddTriangle(point, opposite, alongZ, bRho, bZ);
        }
    const X density = X(w.current) / ((X(w.outer) - X(w.inner)) * X(w.length));
    return {density * bRho, density * bZ};
}

struct SectionPoint {
    const char* name;
    double rho, z;
    bool inSection = false;  // in the section or on its boundary
};
void PrintTo(const SectionPoint& p, std::ostream* out) { *out << p.name; }

}  // namespace

namespace {

// Off the section, where the loops are nowhere singular: the double integral
// by Gauss–Legendre on 16 × 16 pieces of 20 × 20 nodes.
Vector2 PlainLoopIntegral(const ThickCurrent& w, X rho, X z) {
    const trazemo::GaussRule& rule = trazemo::GaussLegendreRule(20);
    constexpr int kPieces = 16;
    const X da = (X(w.outer) - X(w.inner)) / kPieces, dz = X(w.length) / kPieces;
    X bRho = 0, bZ = 0;
    for (int i = 0; i < kPieces; ++i)
        for (int j = 0; j < kPieces; ++j)
            for (std::size_t p = 0; p < rule.x.size(); ++p)
                for (std::size_t q = 0; q < rule.x.size(); ++q) {
                    const X a = w.inner + da * (i + (1 + rule.x[p]) / 2);
                    const X zLoop = -X(w.length) / 2 + dz * (j + (1 + rule.x[q]) / 2);
                    const X weight = da / 2 * rule.w[p] * dz / 2 * rule.w[q];
                    const trazemo::LoopValues loop = trazemo::CurrentLoopField(a, rho, z - zLoop);
                    bRho += weight * loop.bRho;
                    bZ += weight * loop.bZ;
                }
    const X density = X(w.current) / ((X(w.outer) - X(w.inner)) * X(w.length));
    return {density * bRho, density * bZ};
}

// The field at points of the section (the reference then cut at the point,
// LoopIntegral) and off it (PlainLoopIntegral): ten digits everywhere.
class ThickAgainstLoops : public testing::TestWithParam<SectionPoint> {};

TEST_P(ThickAgainstLoops, FieldToTenDigits) {
    const SectionPoint& p = GetParam();
    const Vector2 expected =
        p.inSection ? LoopIntegral(kWinding, p.rho, p.z) : PlainLoopIntegral(kWinding, p.rho, p.z);
    const trazemo::ThickField field = trazemo::ThickCurrentField(kWinding, p.rho, p.z);
    const X magnitude = std::hypot(expected.rho, expected.z);
    EXPECT_LE(std::fabs(field.bRho - expected.rho), 1e-10L * magnitude) << field.bRho << " vs " << double(expected.rho);
    EXPECT_LE(std::fabs(field.bZ - expected.z), 1e-10L * magnitude) << field.bZ << " vs " << double(expected.z);
}

INSTANTIATE_TEST_SUITE_P(ThickCurrent, ThickAgainstLoops,
                         testing::Values(SectionPoint{"MiddleOfTheSection", 0.05, 0, true},
                                         SectionPoint{"InsideNearTheInnerFace", 0.0401, 0.003, true},
                                         SectionPoint{"InsideNearTheEndFace", 0.055, 0.0149, true},
                                         SectionPoint{"OnTheEndFace", 0.045, 0.015, true},
                                         SectionPoint{"OnTheOuterFace", 0.06, -0.004, true},
                                         SectionPoint{"AtACorner", 0.04, -0.015, true},
                                         SectionPoint{"JustInsideACorner", 0.0599999, 0.0149999, true},
                                         SectionPoint{"InTheBore", 0.03, 0}, SectionPoint{"BeyondTheOuterFace", 0.07, 0.02},
                                         SectionPoint{"AboveTheEndFace", 0.05, 0.03},
                                         SectionPoint{"NearTheAxisAbove", 0.002, 0.05},
                                         SectionPoint{"BesideTheCorner", 0.065, -0.02},
                                         SectionPoint{"Away", 0.2, 0.1}, SectionPoint{"FarAway", 0.9, -2.5}),
                         [](const testing::TestParamInfo<SectionPoint>& info) { return info.param.name; });

TEST(ThickCurrent, ContinuousThroughItsFaces) {
    // The current density is bounded: no sheet anywhere, so the field crosses each face without a jump.
    for (SectionPoint face : {SectionPoint{"inner", 0.04, 0.005}, SectionPoint{"outer", 0.06, -0.01}}) {
        SCOPED_TRACE(face.name);
        const trazemo::ThickField in = trazemo::ThickCurrentField(kWinding, face.rho * (1 + 1e-12), face.z);
        const trazemo::ThickField out = trazemo::ThickCurrentField(kWinding, face.rho * (1 - 1e-12), face.z);
        EXPECT_NEAR(in.bZ, out.bZ, 1e-10 * std::fabs(in.bZ));
        EXPECT_NEAR(in.bRho, out.bRho, 1e-10 * std::fabs(in.bZ));
    }
    for (double z : {0.015, -0.015}) {
        const trazemo::ThickField above = trazemo::ThickCurrentField(kWinding, 0.05, z * (1 + 1e-12));
        const trazemo::ThickField below = trazemo::ThickCurrentField(kWinding, 0.05, z * (1 - 1e-12));
        EXPECT_NEAR(above.bZ, below.bZ, 1e-10 * std::fabs(above.bZ));
        EXPECT_NEAR(above.bRho, below.bRho, 1e-10 * std::fabs(above.bZ));
    }
}

TEST(ThickCurrent, RefusesAnUnphysicalSection) {
    const ThickCurrent bad[] = {{0.05, 0.04, 0.03, 1}, {0, 0.04, 0.03, 1}, {0.04, 0.05, 0, 1}, {0.04, 0.05, 0.03, INFINITY}};
    for (const ThickCurrent& w : bad) {
        EXPECT_THROW(trazemo::ThickCurrentField(w, 0.1, 0), std::invalid_argument);
        EXPECT_THROW(trazemo::ThickCurrentPsi(w, 0.1, 0), std::invalid_argument);
    }
}

}  // namespace

namespace {

// ψ off the section against the loops' ψ summed over it by the plain double integral.
X PlainLoopPsi(const ThickCurrent& w, X rho, X z) {
    const trazemo::GaussRule& rule = trazemo::GaussLegendreRule(20);
    constexpr int kPieces = 16;
    const X da = (X(w.outer) - X(w.inner)) / kPieces, dz = X(w.length) / kPieces;
    X psi = 0;
    for (int i = 0; i < kPieces; ++i)
        for (int j = 0; j < kPieces; ++j)
            for (std::size_t p = 0; p < rule.x.size(); ++p)
                for (std::size_t q = 0; q < rule.x.size(); ++q) {
                    const X a = w.inner + da * (i + (1 + rule.x[p]) / 2);
                    const X zLoop = -X(w.length) / 2 + dz * (j + (1 + rule.x[q]) / 2);
                    psi += da / 2 * rule.w[p] * dz / 2 * rule.w[q] * trazemo::CurrentLoopPsi(a, rho, z - zLoop);
                }
    return X(w.current) / ((X(w.outer) - X(w.inner)) * X(w.length)) * psi;
}

class ThickPsiOffTheSection : public testing::TestWithParam<SectionPoint> {};

TEST_P(ThickPsiOffTheSection, ToTenDigits) {
    const SectionPoint& p = GetParam();
    const X expected = PlainLoopPsi(kWinding, p.rho, p.z);
    EXPECT_LE(std::fabs(trazemo::ThickCurrentPsi(kWinding, p.rho, p.z) - expected), 1e-10L * std::fabs(expected))
        << trazemo::ThickCurrentPsi(kWinding, p.rho, p.z) << " vs " << double(expected);
}

INSTANTIATE_TEST_SUITE_P(ThickCurrent, ThickPsiOffTheSection,
                         testing::Values(SectionPoint{"InTheBore", 0.03, 0}, SectionPoint{"NearTheAxis", 0.0005, 0.01},
                                         SectionPoint{"BeyondTheOuterFace", 0.07, 0.02},
                                         SectionPoint{"AboveTheEndFace", 0.05, 0.03}, SectionPoint{"Away", 0.2, 0.1},
                                         SectionPoint{"FarAway", 0.9, -2.5}),
                         [](const testing::TestParamInfo<SectionPoint>& info) { return info.param.name; });

}  // namespace

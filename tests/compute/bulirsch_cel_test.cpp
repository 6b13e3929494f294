// Bulirsch's cel against Boost.Math's Carlson forms, an independent evaluation:
//   cel(kc, p, a, b) = a·R_F(0, kc², 1) + (b − a·p)/3·R_J(0, kc², 1, p),
// from writing a·cos² + b·sin² = a·(cos² + p·sin²) + (b − a·p)·sin² (for p = 0
// the second term is absent, b being 0 there).
#include "compute/bulirsch_cel.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/ellint_rf.hpp>
#include <boost/math/special_functions/ellint_rj.hpp>

#include <cmath>
#include <stdexcept>

namespace {

using X = long double;

struct CelCase {
    X kc, p, a, b;
};

// The moduli and parameters the current sheet meets: kc from the edge (tiny) to
// the axis (1), p = γ² from the sheet (tiny) to the axis (1), the combinations
// of its field (1, −1), (1, γ) and potential (γ², 1), (1, 1); and beyond them.
const CelCase kCases[] = {
    {1, 1, 1, 1},          {0.5L, 1, 1, 1},     {0.5L, 1, 1, 0.25L},   {1e-3L, 1, 1, 1},
    {1e-9L, 1, 1, -1},     {0.999L, 1, 1, -1},  {1 - 1e-12L, 1, 1, -1}, {0.3L, 0.04L, 1, 0.2L},
    {0.3L, 0.04L, 1, -0.2L}, {1e-6L, 1e-10L, 1, 1e-5L}, {1e-6L, 1e-10L, 1, -1e-5L}, {0.7L, 0.36L, 0.36L, 1},
    {0.7L, 0.36L, 1, 1},   {0.05L, 0.9L, 0.9L, 1}, {2, 3, -1, 2},      {0.2L, 100, 1, 10},
    {1e-4L, 1e-4L, 1, 1},  {0.8L, 0, 1, 0},     {0.8L, -0.5L, 1, 1},   {0.1L, -3, 2, -1},
};

X CarlsonCel(const CelCase& c) {
    const X rf = boost::math::ellint_rf(X(0), c.kc * c.kc, X(1));
    if (c.p == 0) return c.a * rf;
    return c.a * rf + (c.b - c.a * c.p) / 3 * boost::math::ellint_rj(X(0), c.kc * c.kc, X(1), c.p);
}

TEST(BulirschCel, AgreesWithCarlsonForms) {
    for (const CelCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "kc=" << double(c.kc) << " p=" << double(c.p) << " a=" << double(c.a)
                                        << " b=" << double(c.b));
        const X expected = CarlsonCel(c);
        // Relative to the size of the two terms, as the combination may cancel.
        const X scale = std::fabs(c.a * boost::math::ellint_rf(X(0), c.kc * c.kc, X(1))) + std::fabs(expected);
        EXPECT_LE(std::fabs(trazemo::BulirschCel(c.kc, c.p, c.a, c.b) - expected), 1e-17L * scale)
            << double(trazemo::BulirschCel(c.kc, c.p, c.a, c.b)) << " vs " << double(expected);
    }
}

TEST(BulirschCel, ClassicalSpecialCases) {
    constexpr X pi = 3.141592653589793238462643383279502884L;
    // K(0) = E(0) = π/2; K with kc = 1/√2 from Γ(1/4): Γ(1/4)²/(4√π).
    EXPECT_NEAR(double(trazemo::BulirschCel(1, 1, 1, 1)), double(pi / 2), 1e-16);
    const X gammaQuarter = 3.625609908221908311930685155867672002995L;
    EXPECT_NEAR(double(trazemo::BulirschCel(std::sqrt(0.5L), 1, 1, 1)),
                double(gammaQuarter * gammaQuarter / (4 * std::sqrt(pi))), 1e-15);
    // ∫ dφ/(cos² + p sin²) = π/(2√p) when kc = 1.
    EXPECT_NEAR(double(trazemo::BulirschCel(1, 0.25L, 1, 1)), double(pi), 1e-15);
    // The sign of kc does not matter; kc = 0 is refused.
    EXPECT_EQ(trazemo::BulirschCel(-0.3L, 0.5L, 1, 2), trazemo::BulirschCel(0.3L, 0.5L, 1, 2));
    EXPECT_THROW(trazemo::BulirschCel(0, 1, 1, 1), std::domain_error);
}

}  // namespace

namespace {

// The pair shares the means of kc: each of its results is the single
// integral's, to the bit.
TEST(BulirschCel, APairIsTwoSingleIntegrals) {
    for (const CelCase& c : kCases) {
        const trazemo::CelArguments field{1, 1, -1}, own{c.p, c.a, c.b};
        const auto pair = trazemo::BulirschCelPair(c.kc, own, field);
        EXPECT_EQ(pair[0], trazemo::BulirschCel(c.kc, c.p, c.a, c.b));
        EXPECT_EQ(pair[1], trazemo::BulirschCel(c.kc, 1, 1, -1));
    }
    EXPECT_THROW(trazemo::BulirschCelPair(0, {1, 1, 1}, {1, 1, 1}), std::domain_error);
}

}  // namespace

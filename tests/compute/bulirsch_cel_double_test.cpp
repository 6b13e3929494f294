// Bulirsch's cel in double precision against the extended-precision routine.
#include <gtest/gtest.h>

#include <cmath>

#include "compute/bulirsch_cel.h"

namespace {

TEST(BulirschCelDouble, AgreesWithExtendedPrecision) {
    // The combinations the sheet's field takes: (1, 1, −1) and (γ², 1, γ), γ of either sign,
    // kc from nearly 0 (next to a sheet's edge) to 1 (on the axis).
    for (double kc : {1e-12, 1e-6, 0.01, 0.3, 0.7, 0.999, 1.0})
        for (double gamma : {-0.9, -0.2, -1e-7, 1e-9, 0.05, 0.5, 1.0}) {
            SCOPED_TRACE(testing::Message() << "kc=" << kc << " gamma=" << gamma);
            const auto inDouble = trazemo::BulirschCelPairDouble(kc, {1, 1, -1}, {gamma * gamma, 1, gamma});
            const auto extended = trazemo::BulirschCelPair(kc, {1, 1, -1}, {gamma * gamma, 1, gamma});
            // Each against the size of its integrand's terms: the first integrand's two terms
            // cancel as kc nears 1.
            const long double scale0 = trazemo::BulirschCel(kc, 1, 1, 1);
            const long double scale1 = std::fabs(extended[1]) + scale0;
            EXPECT_LE(std::fabs(inDouble[0] - extended[0]), 8e-16L * scale0);
            EXPECT_LE(std::fabs(inDouble[1] - extended[1]), 8e-16L * scale1);
        }
}

TEST(BulirschCelDouble, RefusesAZeroModulus) {
    EXPECT_THROW(trazemo::BulirschCelPairDouble(0, {1, 1, 1}, {1, 1, 1}), std::domain_error);
}

}  // namespace

// The ideal finite solenoid's axial field, the curve the profile plot compares with.
#include "compute/ideal_solenoid.h"

#include <gtest/gtest.h>

#include <cmath>

using trazemo::IdealAxialField;

TEST(IdealSolenoid, KnownValuesOnTheAxis) {
    const double mu0 = 1.2566370616e-6, n = 3420, I = 1.67, L = 0.6, a = 0.08;
    // At the middle: mu0 n I (L/2) / sqrt((L/2)^2 + a^2), 6.935 mT for the window's defaults.
    EXPECT_NEAR(IdealAxialField(n, I, L, a, 0), mu0 * n * I * 0.3 / std::sqrt(0.09 + 0.0064), 1e-15);
    EXPECT_NEAR(IdealAxialField(n, I, L, a, 0) * 1000, 6.935, 5e-4);
    // At an end: half the field of an infinitely long solenoid, less a little.
    EXPECT_NEAR(IdealAxialField(n, I, L, a, 0.3), mu0 * n * I / 2 * 0.6 / std::sqrt(0.36 + 0.0064), 1e-15);
    // Symmetric about the middle, and vanishing far away.
    EXPECT_NEAR(IdealAxialField(n, I, L, a, -0.17), IdealAxialField(n, I, L, a, 0.17), 1e-18);
    EXPECT_LT(IdealAxialField(n, I, L, a, 100), 1e-9);
    // A sheet of zero radius: the full mu0 n I inside, nothing outside, half at an end.
    EXPECT_NEAR(IdealAxialField(n, I, L, 0, 0.1), mu0 * n * I, 1e-15);
    EXPECT_EQ(IdealAxialField(n, I, L, 0, 0.5), 0);
    EXPECT_NEAR(IdealAxialField(n, I, L, 0, 0.3), mu0 * n * I / 2, 1e-15);
}

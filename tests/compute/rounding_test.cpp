#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/rounding.h"

namespace trazemo {
namespace {

struct RoundCase {
    Extended value;
    std::int64_t expected;
};

const RoundCase kRoundCases[] = {
    {0, 0},
    {-0.0L, 0},
    {2.4L, 2},
    {2.6L, 3},
    {-2.6L, -3},
    // Ties go to the even neighbour.
    {136.5L, 136},
    {0.5L, 0},
    {-0.5L, 0},
    {1.5L, 2},
    {-1.5L, -2},
    {2.5L, 2},
    {-2.5L, -2},
    {3.5L, 4},
    {-3.5L, -4},
    {1e18L + 0.5L, 1000000000000000000},
    {1e18L + 1.5L, 1000000000000000002},
    // Just off a tie.
    {std::nextafter(0.5L, 0.0L), 0},
    {std::nextafter(2.5L, 3.0L), 3},
    {std::nextafter(-2.5L, -3.0L), -3},
    // The ends of the 64-bit range.
    {0x1p63L - 1, std::numeric_limits<std::int64_t>::max()},
    {0x1p63L - 1.5L, 9223372036854775806},
    {-0x1p63L, std::numeric_limits<std::int64_t>::min()},
    {-0x1p63L + 0.5L, std::numeric_limits<std::int64_t>::min()},
};

TEST(RoundTest, RoundsToNearestWithTiesToEven) {
    for (const RoundCase& c : kRoundCases) EXPECT_EQ(c.expected, Round(c.value)) << static_cast<double>(c.value);
}

TEST(RoundTest, IgnoresTheCurrentRoundingMode) {
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(0, std::fesetround(mode));
        for (const RoundCase& c : kRoundCases)
            EXPECT_EQ(c.expected, Round(c.value)) << "mode " << mode << ", value " << static_cast<double>(c.value);
    }
    std::fesetround(FE_TONEAREST);
}

TEST(RoundTest, RaisesInvalidOperationOutsideTheRange) {
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    const Extended cases[] = {
        std::numeric_limits<Extended>::quiet_NaN(),
        infinity,
        -infinity,
        0x1p63L,
        0x1p63L - 0.5L,  // a tie whose even neighbour is 2^63
        -0x1p63L - 1,
        0x1p64L,
        1e19L,
        -1e30L,
    };
    for (Extended value : cases) {
        try {
            Round(value);
            ADD_FAILURE() << "no error for " << static_cast<double>(value);
        } catch (const FloatingPointError& error) {
            EXPECT_EQ(FloatFault::InvalidOperation, error.Fault()) << static_cast<double>(value);
        }
    }
}

}  // namespace
}  // namespace trazemo

// When sums known within a bound settle the displayed texts, and the property
// of the three-decimal texts that this rests on.

#include "compute/settled_display.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "compute/extended.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"

namespace {

using trazemo::Extended;
using trazemo::FieldRange;
using trazemo::FormatThreeDecimals;
using trazemo::HelixFieldResult;
using trazemo::SettledDisplay;

// The text of a value in tesla as the window shows it, in mT.
std::string Shown(double tesla) { return trazemo::MilliteslaText(tesla, '.'); }

// The shown text as a count of thousandths of a millitesla.
long long Thousandths(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c != '.' && c != ',') digits.push_back(c);
    return std::stoll(digits);
}

TEST(ThreeDecimalTexts, NeverGoDownAsTheValueGoesUp) {
    // Around rounding boundaries (in T), 3000 consecutive doubles each side.
    const double boundaries[] = {0.0000005, -0.0000005, 0.0012345, -0.0069405, 0.9999995, 0, 123.4567895};
    for (const double boundary : boundaries) {
        SCOPED_TRACE(boundary);
        double value = boundary;
        for (int i = 0; i < 3000; ++i) value = std::nextafter(value, -INFINITY);
        long long previous = Thousandths(Shown(value));
        const long long first = previous;
        for (int i = 0; i < 6000; ++i) {
            value = std::nextafter(value, INFINITY);
            const long long shown = Thousandths(Shown(value));
            ASSERT_GE(shown, previous) << "at " << value;
            previous = shown;
        }
        if (boundary != 0) {
            EXPECT_EQ(previous, first + 1);  // the walk crossed the boundary
        }
    }
}

// With I = 1e7 A, mu0 I / 4pi is 1 up to the constants' rounding: each
// component in T is its sum.
constexpr double kUnitScale = 1e7;

TEST(SettledDisplay, SumsFarFromEveryBoundaryGiveTheirTexts) {
    FieldRange range;
    const std::optional<HelixFieldResult> result =
        SettledDisplay(kUnitScale, {0.0003, 0.0012344, 0.0069404}, 1e-12, &range);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(Shown(result->By), "1.234");
    EXPECT_EQ(Shown(result->Bz), "6.940");
    EXPECT_EQ(Shown(result->B), "7.056");
    const double components[] = {result->Bx, result->By, result->Bz};
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(range.lower[i], components[i]);
        EXPECT_GT(range.upper[i], components[i]);
        EXPECT_LT(range.upper[i] - range.lower[i], 3e-12);
    }
}

struct UnsettledCase {
    const char* name;
    double I;
    std::array<double, 3> sums;
    double bound;
};

TEST(SettledDisplay, NothingWhenTheTextsCouldDifferOrTheReferenceOverflow) {
    const UnsettledCase cases[] = {
        {"ByOnABoundary", kUnitScale, {0, 0.0012345, 0.001}, 1e-12},
        {"BzOnABoundaryWithANegativeCurrent", -kUnitScale, {0, 0.001, 0.0069405}, 1e-12},
        // Bx is not shown, but |B| = |Bx| here lies on 5.0005 mT.
        {"OnlyTheMagnitudeOnABoundary", kUnitScale, {0.0050005, 0, 0}, 1e-12},
        {"BoundWiderThanADisplayedUnit", kUnitScale, {0, 0.0012344, 0.0069404}, 1e-6},
        {"ComponentOverflows", 1e308, {0, 1e10, 0}, 1e-12},
        {"MagnitudeOverflows", 1e308, {1e8, 1e8, 1e8}, 1e-12},
    };
    for (const UnsettledCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SettledDisplay(c.I, c.sums, c.bound).has_value());
    }
}

TEST(SettledDisplay, SmallValuesEitherSideOfZeroAllShowZero) {
    // -0.0000001 mT to +0.0000001 mT: "0.000" throughout, never "-0.000".
    FieldRange range;
    const std::optional<HelixFieldResult> result = SettledDisplay(kUnitScale, {0, -1e-13, 0.002}, 2e-13, &range);
    ASSERT_TRUE(result.has_value());
    EXPECT_LT(range.lower[1], 0);
    EXPECT_GT(range.upper[1], 0);
    EXPECT_EQ(Shown(result->By), "0.000");
}

TEST(SettledDisplay, ANegativeCurrentReversesTheRange) {
    FieldRange range;
    const std::optional<HelixFieldResult> result =
        SettledDisplay(-kUnitScale, {0, 0.0012344, 0.0069404}, 1e-12, &range);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(Shown(result->Bz), "-6.940");
    EXPECT_LT(range.lower[2], result->Bz);
    EXPECT_GT(range.upper[2], result->Bz);
}

}  // namespace

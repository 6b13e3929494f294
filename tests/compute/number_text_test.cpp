#include "compute/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "compute/errors.h"
#include "tests/support/expected_messages.h"

namespace trazemo {
namespace {

// Runs the checks under both decimal separators.
class NumberTextTest : public ::testing::Test {
protected:
    template <typename Body>
    void ForEachSeparator(Body body) {
        for (char separator : {'.', ','}) {
            SCOPED_TRACE(std::string("decimal separator '") + separator + "'");
            body(separator);
        }
    }
};

// The text with every '.' written as the given separator.
std::string WithSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

char OtherSeparator(char separator) { return separator == '.' ? ',' : '.'; }

// Bitwise comparison, so that the sign of zero counts.
void ExpectSameValue(Extended expected, Extended actual) {
    EXPECT_EQ(expected, actual);
    EXPECT_EQ(std::signbit(expected), std::signbit(actual));
}

// ---------------------------------------------------------------------------
// Separators

TEST_F(NumberTextTest, NormalizeDecimalSeparatorRewritesBothSeparators) {
    ForEachSeparator([](char separator) {
        const struct {
            const char* text;
            const char* normalizedWithDot;  // '.' stands for the target separator
        } cases[] = {
            {"1.67", "1.67"},   {"1,67", "1.67"}, {"1.5,2", "1.5.2"}, {",.,", "..."},
            {"-12 E3", "-12 E3"}, {"", ""},       {"abc", "abc"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(WithSeparator(c.normalizedWithDot, separator), NormalizeDecimalSeparator(c.text, separator)) << c.text;
    });
}

TEST_F(NumberTextTest, HasBothSeparatorsNeedsADotAndAComma) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"1.5,2", true}, {",.", true}, {"1.5", false}, {"1,5", false}, {"", false}, {"1..5", false}, {"15", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, HasBothSeparators(c.text)) << c.text;
}

// ---------------------------------------------------------------------------
// Text to number

TEST_F(NumberTextTest, TextToExtendedAcceptsTheGrammar) {
    const struct {
        const char* text;  // '.' stands for the current separator
        Extended expected;
    } cases[] = {
        {"1.67", 1.67L},
        {"  1.67  ", 1.67L},
        {"+1.67", 1.67L},
        {"-1.67", -1.67L},
        {"42", 42},
        {"007", 7},
        {"5.", 5},
        {".5", 0.5L},
        {"-.25", -0.25L},
        {".", 0},
        {"+.", 0},
        {"1E3", 1000},
        {"1e3", 1000},
        {"2.5E+2", 250},
        {"1.5e-3", 1.5e-3L},
        {"-.5E1", -5},
        {"1E", 1},
        {"1e+", 1},
        {"1E-", 1},
        {"3.E2 ", 300},
        {".E7", 0},
        {"1E0000000000000000000000000000003", 1000},
        {"0.1", 0.1L},
        {"123456789.987654321", 123456789.987654321L},
        {"9007199254740993", 9007199254740993.0L},  // exact in extended, not in double
    };
    ForEachSeparator([&](char separator) {
        for (const auto& c : cases) {
            const std::string text = WithSeparator(c.text, separator);
            const std::optional<Extended> value = TextToExtended(text, separator);
            ASSERT_TRUE(value.has_value()) << text;
            EXPECT_EQ(c.expected, *value) << text;
        }
    });
}

TEST_F(NumberTextTest, TextToExtendedKeepsTheSignOfZero) {
    ForEachSeparator([](char separator) {
        for (const char* text : {"-.", "-0", "-0.000E5", "-1E-5000"}) {
            const std::optional<Extended> value = TextToExtended(WithSeparator(text, separator), separator);
            ASSERT_TRUE(value.has_value()) << text;
            ExpectSameValue(-0.0L, *value);
        }
    });
}

TEST_F(NumberTextTest, TextToExtendedRejectsTextsOutsideTheGrammar) {
    const char* const texts[] = {
        "",     "   ",  "-",   "+",    "- 1",  "E5",   "-E5",   "e",    "1.5.2", "..",  "5-",   "1 2",
        "1E5.5", "1E 5", "--1", "+-1", "1E+-5", "1E5E5", "0x10", "1\t",  "\t1",   "inf", "nan",  ". 5",
    };
    ForEachSeparator([&](char separator) {
        for (const char* text : texts) {
            const std::string withSeparator = WithSeparator(text, separator);
            EXPECT_FALSE(TextToExtended(withSeparator, separator).has_value()) << '"' << withSeparator << '"';
        }
        // The other separator is not a separator here.
        const std::string other = std::string("1") + OtherSeparator(separator) + "5";
        EXPECT_FALSE(TextToExtended(other, separator).has_value()) << other;
    });
}

TEST_F(NumberTextTest, TextToExtendedRoundsCorrectlyToNearestEven) {
    const struct {
        const char* text;
        Extended expected;
    } cases[] = {
        // 2^64 + 1 lies halfway between 2^64 and 2^64 + 2: the even significand wins.
        {"18446744073709551617", 0x1p64L},
        {"18446744073709551617.000000000000000000001", 18446744073709551618.0L},
        // 2^64 + 3 lies halfway between 2^64 + 2 (odd) and 2^64 + 4 (even).
        {"18446744073709551619", 18446744073709551620.0L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    };
    for (const auto& c : cases) {
        const std::optional<Extended> value = TextToExtended(c.text, '.');
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(c.expected, *value) << c.text;
    }
}

TEST_F(NumberTextTest, TextToExtendedTakesVeryLongDigitStrings) {
    const struct {
        std::string text;
        Extended expected;
    } cases[] = {
        {"0." + std::string(10000, '0') + "1E10001", 1},
        {"123" + std::string(20000, '0') + "E-20000", 123},
        // 1.111... with 100000 ones is 10/9 to far more digits than a tie could need.
        {std::string(100000, '1') + "E-99999", 10.0L / 9.0L},
        {"-" + std::string(50000, '0') + ".5", -0.5L},
    };
    for (const auto& c : cases) {
        const std::optional<Extended> value = TextToExtended(c.text, '.');
        ASSERT_TRUE(value.has_value()) << c.text.substr(0, 40);
        EXPECT_EQ(c.expected, *value) << c.text.substr(0, 40);
    }
}

TEST_F(NumberTextTest, TextToExtendedRefusesValuesBeyondTheExtendedRange) {
    for (const char* text : {"1E5000", "-1E5000", "1E99999999999999999999999", "1.18973149535723176508E4932",
                             "100000" "E4928"}) {
        EXPECT_FALSE(TextToExtended(text, '.').has_value()) << text;
    }
    const std::optional<Extended> largest = TextToExtended("1.18973149535723176502E4932", '.');
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(std::numeric_limits<Extended>::max(), *largest);
}

TEST_F(NumberTextTest, TextToExtendedTakesValuesBelowTheExtendedRangeToZero) {
    const struct {
        const char* text;
        Extended expected;
    } cases[] = {
        {"1E-5000", 0},
        {"-1E-5000", 0},
        {"1E-99999999999999999999999", 0},
        {"0E99999999999999999999999", 0},  // a zero mantissa is zero whatever the exponent
        {"0.000E99999999999999999999", 0},
        {"2E-4951", 0},
        {"3.3E-4932", 0},  // just below the smallest normal value 2^-16382
        {"3.3621031431120935063E-4932", 0x1p-16382L},
    };
    for (const auto& c : cases) {
        const std::optional<Extended> value = TextToExtended(c.text, '.');
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(c.expected, *value) << c.text;
        EXPECT_EQ(c.text[0] == '-', std::signbit(*value)) << c.text;
    }
}

// ---------------------------------------------------------------------------
// Field conversion

TEST_F(NumberTextTest, ConvertFieldTextTakesEitherSeparatorUnderEitherLocale) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1.67", 1.67},
        {"1,67", 1.67},
        {".", 0},
        {",", 0},
        {" -2,5E1 ", -25},
        {"1E308", 1e308},
        {"1.7976931348623158E308", DBL_MAX},
        {"1E-320", 1e-320},  // subnormal double, no error
        {"1E-400", 0},
    };
    ForEachSeparator([&](char separator) {
        for (const auto& c : cases) EXPECT_EQ(c.expected, ConvertFieldText(c.text, separator)) << c.text;
        EXPECT_TRUE(std::signbit(ConvertFieldText("-1E-400", separator)));
    });
}

TEST_F(NumberTextTest, ConvertFieldTextReportsTheNormalizedText) {
    const struct {
        const char* text;
        const char* shownWithDot;  // '.' stands for the current separator
    } cases[] = {
        {"", ""}, {"   ", "   "}, {"-", "-"}, {"1.5.2", "1.5.2"}, {"1.5,2", "1.5.2"}, {"1E5000", "1E5000"}, {"12a", "12a"},
    };
    ForEachSeparator([&](char separator) {
        for (const auto& c : cases) {
            const std::string expected =
                "'" + WithSeparator(c.shownWithDot, separator) + "' is not a valid floating point value";
            try {
                ConvertFieldText(c.text, separator);
                ADD_FAILURE() << "no error for \"" << c.text << '"';
            } catch (const ConversionError& error) {
                EXPECT_EQ(expected, error.what());
            }
        }
    });
}

TEST_F(NumberTextTest, ConvertFieldTextRaisesOverflowBeyondTheDoubleRange) {
    for (const char* text : {"1E400", "-1E400", "1.797693134862315808E308"}) {
        try {
            ConvertFieldText(text, '.');
            ADD_FAILURE() << "no error for " << text;
        } catch (const FloatingPointError& error) {
            EXPECT_EQ(FloatFault::Overflow, error.Fault()) << text;
            EXPECT_STREQ(trazemo::expected::kOverflow, error.what());
        }
    }
}

// ---------------------------------------------------------------------------
// General number-to-text form

TEST_F(NumberTextTest, FloatToTextWritesTheGeneralForm) {
    const struct {
        Extended value;
        const char* expected;  // '.' stands for the current separator
    } cases[] = {
        {0.5L, "0.5"},
        {100, "100"},
        {12, "12"},
        {2.5L, "2.5"},
        {-2.5L, "-2.5"},
        {12345.678L, "12345.678"},
        {1.0L / 3, "0.333333333333333"},
        {0.1, "0.1"},                  // the double 0.1000000000000000055...
        {0.30000000000000004, "0.3"},  // 0.1 + 0.2 in double
        // Plain notation from 1E-4 up to below 1E15.
        {0.0001L, "0.0001"},
        {0.00012L, "0.00012"},
        {0.000123456789012345678L, "0.000123456789012346"},
        {9.999e-5L, "9.999E-5"},
        {1.5e-5L, "1.5E-5"},
        {-1.5e-7L, "-1.5E-7"},
        {1e14L, "100000000000000"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {123456789012345678.0L, "1.23456789012346E17"},
        {1.5e300L, "1.5E300"},
        {1e-300L, "1E-300"},
        {1e4000L, "1E4000"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        // The 16th digit rounds half up, carrying through nines into the exponent.
        {1.2345678901234549L, "1.23456789012345"},
        {1.2345678901234550L, "1.23456789012346"},
        {999999999999999.5L, "1E15"},
        {99999999999999.95L, "100000000000000"},
        {9.9999999999999999e-5L, "0.0001"},
        // Taken to 18 digits first: ...45499999 becomes ...455, which rounds up.
        {1.23456789012345499999L, "1.23456789012346"},
        {0.0L, "0"},
        {-0.0L, "0"},
    };
    ForEachSeparator([&](char separator) {
        for (const auto& c : cases)
            EXPECT_EQ(WithSeparator(c.expected, separator), FloatToText(c.value, separator)) << c.expected;
    });
}

TEST_F(NumberTextTest, FloatToTextNamesNonFiniteValues) {
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ("INF", FloatToText(infinity, '.'));
    EXPECT_EQ("-INF", FloatToText(-infinity, '.'));
    EXPECT_EQ("NAN", FloatToText(std::numeric_limits<Extended>::quiet_NaN(), '.'));
}

// ---------------------------------------------------------------------------
// The "0.000" pattern

TEST_F(NumberTextTest, FormatThreeDecimalsRoundsHalfAwayFromZero) {
    const struct {
        Extended value;
        const char* expected;  // '.' stands for the current separator
    } cases[] = {
        {0.0L, "0.000"},
        {-0.0L, "0.000"},
        {1, "1.000"},
        {-7, "-7.000"},
        {0.25L, "0.250"},
        {12345678.9L, "12345678.900"},
        {6.9349999L, "6.935"},
        {2.0004999999999L, "2.000"},
        {123.4565L, "123.457"},
        {-123.4565L, "-123.457"},
        {0.0005L, "0.001"},
        {-0.0005L, "-0.001"},
        {0.00051L, "0.001"},
        {0.00049999L, "0.000"},
        {0.9995L, "1.000"},
        {999.9996L, "1000.000"},
        {-999.9996L, "-1000.000"},
        // A negative value that rounds to zero has no minus sign.
        {-0.0004L, "0.000"},
        {5e-5L, "0.000"},
        {1e-300L, "0.000"},
        {-1e-300L, "0.000"},
        // 18 significant digits first: just below the half, but 2.000499999999999999
        // becomes 2.00050000000000000 and then rounds up...
        {2.000499999999999999L, "2.001"},
        {0.0004999999999999999999L, "0.001"},
        // ...while a value further below stays below.
        {2.0004999999999999L, "2.000"},
        // ...and a fraction beyond the 18th digit only rounds that digit.
        {1e17L + 0.25L, "100000000000000000.000"},
        {1e17L + 0.75L, "100000000000000001.000"},
    };
    ForEachSeparator([&](char separator) {
        for (const auto& c : cases)
            EXPECT_EQ(WithSeparator(c.expected, separator), FormatThreeDecimals(c.value, separator)) << c.expected;
    });
}

TEST_F(NumberTextTest, FormatThreeDecimalsWritesAllIntegerDigits) {
    // The double 1E300 is 1.00000000000000005250...E300; 18 digits keep the 5.
    const std::string integerPart = "100000000000000005" + std::string(283, '0');
    ForEachSeparator([&](char separator) {
        EXPECT_EQ(integerPart + separator + "000", FormatThreeDecimals(1e300, separator));
        EXPECT_EQ("-" + integerPart + separator + "000", FormatThreeDecimals(-1e300, separator));
    });
}

}  // namespace
}  // namespace trazemo

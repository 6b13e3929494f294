// Fuzz target: the general number-to-text form, FloatToText.
//
// Input: see number_input.h (a double or an extended value, the separator).
//
// Properties, for every finite value:
//  - the text has the general form's shape exactly: an optional '-', then
//    either plain digits "I[SF]" (I without superfluous leading zeros, F not
//    ending in 0) or "d[SF]E[-]X" (d non-zero, X without leading zeros);
//    zero is "0"; the minus sign stands exactly for negative values;
//  - at most 15 significant digits, which are glibc's 18 correctly rounded
//    digits of the value rounded half up at the 15th, trailing zeros dropped;
//  - plain notation exactly when that rounded value's leading digit stands at
//    10^-4 to 10^14;
//  - the text converts back, to the correctly rounded value of its digits;
//  - the texts under '.' and ',' differ only in the separator.
//
// Why glibc's 18 digits are a sound reference: the general form is documented
// as taking the digits to 18 places first and then rounding half up at the
// 15th. glibc prints exactly rounded digits; where the 18-digit rounding meets
// an exact tie, the choice between the two neighbours can only matter for
// digits 16 to 18 reading 499 or 999, whose last digit is odd, and every
// rounding rule takes an odd 9 upwards at a tie, so the 15-digit result does
// not depend on how such ties are broken.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "compute/number_text.h"
#include "tests/fuzz/c_locale.h"
#include "tests/fuzz/conversion_oracle.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/number_input.h"

namespace trazemo::fuzz {
namespace {

// The digits and the leading digit's exponent that a text shows.
struct ShownNumber {
    bool negative = false;
    std::string digits;  // significant digits, no leading or trailing zeros
    int exponent = 0;
    bool scientific = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a general-form text, strictly; nothing when the shape is wrong.
// Zero ("0") gives empty digits.
std::optional<ShownNumber> ReadGeneralForm(const std::string& text, char separator) {
    ShownNumber shown;
    std::size_t pos = 0;
    auto digitRun = [&]() {
        const std::size_t start = pos;
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
        return text.substr(start, pos - start);
    };
    if (pos < text.size() && text[pos] == '-') {
        shown.negative = true;
        ++pos;
    }
    const std::string integer = digitRun();
    if (integer.empty()) return std::nullopt;
    std::string fraction;
    if (pos < text.size() && text[pos] == separator) {
        ++pos;
        fraction = digitRun();
        if (fraction.empty() || fraction.back() == '0') return std::nullopt;
    }
    if (pos < text.size() && text[pos] == 'E') {
        ++pos;
        shown.scientific = true;
        if (integer.size() != 1 || integer == "0") return std::nullopt;
        const bool negativeExponent = pos < text.size() && text[pos] == '-';
        if (negativeExponent) ++pos;
        const std::string exponent = digitRun();
        if (exponent.empty() || exponent[0] == '0' || exponent.size() > 5) return std::nullopt;
        shown.exponent = std::stoi(exponent) * (negativeExponent ? -1 : 1);
        shown.digits = integer + fraction;
    } else {
        if (integer.size() > 1 && integer[0] == '0') return std::nullopt;
        const std::string all = integer + fraction;
        const std::size_t first = all.find_first_not_of('0');
        if (first == std::string::npos) {
            if (text != "0") return std::nullopt;  // zero has no sign and no fraction
            return shown;
        }
        shown.exponent = static_cast<int>(integer.size()) - 1 - static_cast<int>(first);
        shown.digits = all.substr(first);
        shown.digits.erase(shown.digits.find_last_not_of('0') + 1);
    }
    if (pos != text.size()) return std::nullopt;
    return shown;
}

// glibc's 18 digits of |value| rounded half up at the 15th, trailing zeros
// dropped, with the leading digit's exponent.
ShownNumber ExpectedDigits(long double value) {
    const std::string printed = FormatC("%.17Le", std::fabs(value));  // d.ddddddddddddddddde±x
    ShownNumber expected;
    expected.negative = std::signbit(value);
    expected.exponent = std::stoi(printed.substr(printed.find('e') + 1));
    std::string digits = printed.substr(0, 1) + printed.substr(2, 17);
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++expected.exponent;
        } else {
            ++digits[i - 1];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    expected.digits = digits;
    return expected;
}

void CheckGeneralForm(long double value, char separator) {
    const std::string text = FloatToText(value, separator);
    const std::string context = "value " + Describe(value) + ", separator '" + separator + "', text " + Quoted(text);

    const std::optional<ShownNumber> shown = ReadGeneralForm(text, separator);
    if (!shown) Fail("the general form has its exact shape", context);
    if (value == 0) {
        if (text != "0") Fail("zero and negative zero give \"0\"", context);
    } else {
        if (shown->digits.empty()) Fail("a non-zero value is not written as zero", context);
        if (shown->negative != (value < 0)) Fail("the text starts with '-' exactly for negative values", context);
        if (shown->digits.size() > 15) Fail("at most 15 significant digits", context);
        const ShownNumber expected = ExpectedDigits(value);
        if (shown->digits != expected.digits || shown->exponent != expected.exponent)
            Fail("the digits are the 18-digit value rounded half up at the 15th",
                 context + ", expected digits " + expected.digits + " at 10^" + std::to_string(expected.exponent));
        const bool plain = expected.exponent >= -4 && expected.exponent <= 14;
        if (shown->scientific == plain)
            Fail("plain notation exactly from 1E-4 up to below 1E15 (of the rounded value)", context);
    }

    // Reading the text back follows the conversion's rules (near the ends of
    // the extended range the 15 digits may lie outside it).
    CheckConversion(text, separator, TextToExtended(text, separator));
    if (std::fabs(value) < 1e4900L && std::fabs(value) > 1e-4900L && !TextToExtended(text, separator))
        Fail("the general form converts back", context);
}

}  // namespace
}  // namespace trazemo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trazemo;
    const std::optional<fuzz::NumberInput> input = fuzz::ReadNumberInput(data, size);
    if (!input) return 0;
    fuzz::CheckGeneralForm(input->value, input->separator);
    fuzz::CheckOnlyTheSeparatorDiffers(*input, [](long double value, char separator) {
        return FloatToText(value, separator);
    });
    return 0;
}

// Fuzz target: the "0.000" pattern, FormatThreeDecimals.
//
// Input: see number_input.h (a double or an extended value, the separator).
//
// Properties, for every finite value:
//  - the text is -?(0|[1-9][0-9]*)S[0-9]{3}: at least one integer digit and no
//    superfluous leading zero, exactly three decimals, no thousands separator;
//  - never "-0.000"; a '-' only for a negative value;
//  - the text's value lies within half a thousandth of the value, plus half a
//    unit of its 18th significant digit (the digits are taken to 18 places
//    before the rounding at the third decimal);
//  - the text is glibc's 18 correctly rounded digits of the value rounded at
//    the third decimal with halves away from zero;
//  - the texts under '.' and ',' differ only in the separator.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "compute/number_text.h"
#include "tests/fuzz/c_locale.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/number_input.h"

namespace trazemo::fuzz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasPatternShape(const std::string& text, char separator) {
    std::size_t pos = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t integerStart = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    const std::size_t integerLength = pos - integerStart;
    if (integerLength == 0 || (integerLength > 1 && text[integerStart] == '0')) return false;
    if (pos >= text.size() || text[pos] != separator) return false;
    ++pos;
    for (int i = 0; i < 3; ++i, ++pos)
        if (pos >= text.size() || !IsDigit(text[pos])) return false;
    return pos == text.size();
}

// glibc's 18 correctly rounded digits of |value| (non-zero), and the exponent
// of the first of them.
struct EighteenDigits {
    std::string digits;
    int exponent = 0;
};

EighteenDigits PrintedDigits(long double value) {
    const std::string printed = FormatC("%.17Le", std::fabs(value));  // d.ddddddddddddddddde±x
    return {printed.substr(0, 1) + printed.substr(2, 17), std::stoi(printed.substr(printed.find('e') + 1))};
}

// The expected text: 18 digits from glibc, rounded half away from zero at the
// third decimal, written with at least one integer digit.
std::string ExpectedText(long double value, char separator) {
    const std::string zero = std::string("0") + separator + "000";
    if (value == 0) return zero;
    const auto [digits, exponent] = PrintedDigits(value);
    // Thousandths as a digit string: the digits standing at 10^exponent down to 10^-3.
    const long count = static_cast<long>(exponent) + 4;
    if (count < 0) return zero;
    std::string thousandths;
    for (long i = 0; i < count; ++i) thousandths.push_back(i < 18 ? digits[static_cast<std::size_t>(i)] : '0');
    if (count < 18 && digits[static_cast<std::size_t>(count)] >= '5') {
        std::size_t i = thousandths.size();
        while (i > 0 && thousandths[i - 1] == '9') thousandths[--i] = '0';
        if (i == 0) thousandths.insert(thousandths.begin(), '1');
        else ++thousandths[i - 1];
    }
    thousandths.erase(0, std::min(thousandths.find_first_not_of('0'), thousandths.size()));
    if (thousandths.empty()) return zero;
    while (thousandths.size() < 4) thousandths.insert(thousandths.begin(), '0');
    thousandths.insert(thousandths.size() - 3, 1, separator);
    return (value < 0 ? "-" : "") + thousandths;
}

void CheckPattern(long double value, char separator) {
    const std::string text = FormatThreeDecimals(value, separator);
    const std::string context = "value " + Describe(value) + ", separator '" + separator + "', text " + Quoted(text);

    if (!HasPatternShape(text, separator)) Fail("the text has the shape -?(0|[1-9][0-9]*)S[0-9]{3}", context);
    std::string dotted = text;
    dotted[dotted.find(separator)] = '.';
    const long double shown = ReadC(dotted).value;
    if (text[0] == '-' && (shown == 0 || !(value < 0))) Fail("never \"-0.000\"; '-' only for a negative value", context);
    if (shown != 0 && (shown < 0) != (value < 0)) Fail("the text has the value's sign", context);

    // Within half a thousandth, plus half a unit of the 18th digit, plus the
    // rounding of reading the text and of the subtraction.
    const long double magnitude = std::fabs(value);
    const long double unit18 = magnitude == 0 ? 0 : std::pow(10.0L, PrintedDigits(value).exponent - 17);
    const long double bound = (0.0005L + 0.5L * unit18) * (1 + 1e-12L) + std::fabs(shown) * 0x1p-62L;
    const long double error = std::fabs(shown - value);
    if (!(error <= bound))
        Fail("the text lies within half a thousandth of the value",
             context + ", error " + Describe(error) + ", bound " + Describe(bound));

    const std::string expected = ExpectedText(value, separator);
    if (text != expected)
        Fail("the text is the 18-digit value rounded half away from zero at the third decimal",
             context + ", expected " + Quoted(expected));
}

}  // namespace
}  // namespace trazemo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trazemo;
    const std::optional<fuzz::NumberInput> input = fuzz::ReadNumberInput(data, size);
    if (!input) return 0;
    fuzz::CheckPattern(input->value, input->separator);
    fuzz::CheckOnlyTheSeparatorDiffers(*input, [](long double value, char separator) {
        return FormatThreeDecimals(value, separator);
    });
    return 0;
}

#pragma once
// A second, independent reader of the number texts the conversion accepts,
// written as an explicit state machine over the characters:
//
//   spaces* [+|-] digits* [S digits*] [(E|e) [+|-] digits*] spaces*
//
// with S the decimal separator, ' ' the only space, and at least one digit or
// S before the exponent. The fuzz targets check the program's conversion
// against it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trazemo::fuzz {

// A recognised number: (-1)^negative × digits × 10^exponent. digits has no
// leading and no trailing zeros and is empty for zero (exponent 0 then).
struct DecimalText {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;

    // The decimal exponent of the leading digit; only for a non-zero number.
    std::int64_t LeadingExponent() const { return exponent + static_cast<std::int64_t>(digits.size()) - 1; }
};

// Exponents written in the text saturate at this magnitude, far beyond any
// range that matters for an 80-bit value, whatever the number of digits.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

// The number when the text follows the grammar, nothing otherwise.
std::optional<DecimalText> RecogniseNumber(std::string_view text, char separator);

// The text with '.' and ',' both replaced by the separator.
std::string WithSeparator(std::string_view text, char separator);

}  // namespace trazemo::fuzz

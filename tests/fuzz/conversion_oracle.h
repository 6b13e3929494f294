#pragma once
// What the text-to-number conversion must give for a text, worked out without
// the program's own scanner: the grammar from number_grammar.h, the exact
// rounding from exact_decimal.h, and glibc's strtold as a second opinion.
//
// The rules: a text outside the grammar does not convert. A recognised value
// is rounded to the nearest number with a 64-bit significand (ties to even)
// as if the exponent had no bounds; when that lies beyond the largest extended
// value the text does not convert, and when it lies below the smallest normal
// extended value 2^-16382 the result is zero. Zero keeps the text's sign.

#include <optional>
#include <string_view>

#include "tests/fuzz/number_grammar.h"

namespace trazemo::fuzz {

// Checks `converted`, the program's conversion of the text under the given
// separator, against the rules above, and fails with a message naming the
// broken property. Returns the recognised number, if the text is one.
std::optional<DecimalText> CheckConversion(std::string_view text, char separator,
                                           const std::optional<long double>& converted);

}  // namespace trazemo::fuzz

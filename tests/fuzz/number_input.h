#pragma once
// The input format of the fuzz targets that format numbers. The first byte
// holds flags:
//   bit 0: the value is a double (set) or an extended value (clear);
//   bit 1: the rest is a decimal text (set) or a bit pattern (clear);
//   bit 2: the decimal separator is ',' (set) or '.' (clear).
// A bit pattern is 8 bytes of a double, or 10 bytes of an extended value
// (significand, then sign and exponent) read by value, so that the x87's
// non-canonical encodings give ordinary numbers. A decimal text is
// "[-]digits[.digits][e[-]digits]", optionally followed by "~k" to step k
// representable values up (or down for a negative k). So in seeds:
//   'a' double bits, 'b' extended from text, 'c' double from text ('.'),
//   'f' extended from text, 'g' double from text (',').
// Non-finite values and unreadable inputs are skipped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace trazemo::fuzz {

struct NumberInput {
    long double value = 0;
    bool isDouble = false;
    char separator = '.';
};

std::optional<NumberInput> ReadNumberInput(const std::uint8_t* data, std::size_t size);

// Formats the value under the input's separator and then under the other one,
// and fails unless the two texts differ only in the separator. Leaves the
// other separator set.
void CheckOnlyTheSeparatorDiffers(const NumberInput& input, std::string (*format)(long double, char));

}  // namespace trazemo::fuzz

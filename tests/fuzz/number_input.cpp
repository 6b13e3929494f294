#include "tests/fuzz/number_input.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "tests/fuzz/c_locale.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/number_grammar.h"

namespace trazemo::fuzz {

namespace {

std::optional<long double> FromBits(const std::uint8_t* bytes, std::size_t size, bool isDouble) {
    if (isDouble) {
        if (size < 8) return std::nullopt;
        double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    if (size < 10) return std::nullopt;
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    const unsigned signAndExponent = bytes[8] | (bytes[9] << 8);
    const int biased = static_cast<int>(signAndExponent & 0x7fff);
    if (biased == 0x7fff) return std::nullopt;  // infinities and NaNs
    // significand × 2^(exponent - 16383 - 63); a zero exponent field is read as 1.
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand), (biased == 0 ? 1 : biased) - 16383 - 63);
    return (signAndExponent & 0x8000) != 0 ? -magnitude : magnitude;
}

std::optional<long double> FromText(std::string_view text, bool isDouble) {
    long steps = 0;
    if (const std::size_t tilde = text.find('~'); tilde != std::string_view::npos) {
        const std::string count(text.substr(tilde + 1));
        char* end = nullptr;
        steps = std::strtol(count.c_str(), &end, 10);
        if (count.empty() || *end != '\0' || steps < -1000 || steps > 1000) return std::nullopt;
        text = text.substr(0, tilde);
    }
    const std::optional<DecimalText> number = RecogniseNumber(text, '.');
    if (!number || text.find(' ') != std::string_view::npos) return std::nullopt;
    long double value = 0;
    if (!number->digits.empty()) {
        if (number->LeadingExponent() > 5000 || number->LeadingExponent() < -5000) return std::nullopt;
        const std::string canonical = number->digits + "e" + std::to_string(number->exponent);
        value = isDouble ? ReadCDouble(canonical) : ReadC(canonical).value;
    }
    if (number->negative) value = -value;
    const long double direction = steps > 0 ? std::numeric_limits<long double>::infinity()
                                            : -std::numeric_limits<long double>::infinity();
    for (long i = 0; i < std::labs(steps); ++i)
        value = isDouble ? std::nextafter(static_cast<double>(value), static_cast<double>(direction))
                         : std::nextafter(value, direction);
    return value;
}

}  // namespace

std::optional<NumberInput> ReadNumberInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return std::nullopt;
    NumberInput input;
    input.isDouble = (data[0] & 1) != 0;
    input.separator = (data[0] & 4) != 0 ? ',' : '.';
    const bool text = (data[0] & 2) != 0;
    const std::optional<long double> value =
        text ? FromText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), input.isDouble)
             : FromBits(data + 1, size - 1, input.isDouble);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    input.value = *value;
    return input;
}

void CheckOnlyTheSeparatorDiffers(const NumberInput& input, std::string (*format)(long double, char)) {
    const std::string first = format(input.value, input.separator);
    const char other = input.separator == '.' ? ',' : '.';
    const std::string second = format(input.value, other);
    std::string secondWithFirstSeparator = second;
    for (char& c : secondWithFirstSeparator)
        if (c == other) c = input.separator;
    if (first != secondWithFirstSeparator)
        Fail("the texts under '.' and ',' differ only in the separator",
             "value " + Describe(input.value) + ": " + Quoted(first) + " and " + Quoted(second));
}

}  // namespace trazemo::fuzz

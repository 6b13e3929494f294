#include "tests/fuzz/conversion_oracle.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "tests/fuzz/c_locale.h"
#include "tests/fuzz/exact_decimal.h"
#include "tests/fuzz/fuzz_check.h"

namespace trazemo::fuzz {

namespace {

// Beyond these leading exponents the outcome needs no arithmetic: the largest
// extended value is about 1.19E4932 and the smallest normal one about
// 3.36E-4932.
constexpr std::int64_t kSurelyBeyond = 4933;
constexpr std::int64_t kSurelyBelow = -4953;

enum class Outcome { NoConversion, Zero, Value };

std::string Show(const std::optional<long double>& value) {
    return value ? Describe(*value) : std::string("no conversion");
}

// The outcome for the magnitude of a non-zero number, by exact arithmetic.
Outcome ExactOutcome(const DecimalText& number, const ExactDecimal*& exact, std::optional<ExactDecimal>& storage) {
    const std::int64_t leading = number.LeadingExponent();
    if (leading >= kSurelyBeyond) return Outcome::NoConversion;
    if (leading <= kSurelyBelow) return Outcome::Zero;
    storage.emplace(number.digits, number.exponent);
    exact = &*storage;
    if (RoundsBeyondExtendedRange(*exact)) return Outcome::NoConversion;
    if (RoundsBelowNormalRange(*exact)) return Outcome::Zero;
    return Outcome::Value;
}

// glibc's reading of the same number under the same rules: an infinite result
// does not convert, a result that strtold reports as underflowing (or that is
// subnormal) becomes zero.
std::optional<long double> StrtoldReading(const DecimalText& number) {
    const CReading reading = ReadC(number.digits + "e" + std::to_string(number.exponent));
    if (std::isinf(reading.value)) return std::nullopt;
    if (reading.range_error || std::fabs(reading.value) < LDBL_MIN) return 0.0L;
    return reading.value;
}

}  // namespace

std::optional<DecimalText> CheckConversion(std::string_view text, char separator,
                                           const std::optional<long double>& converted) {
    const std::optional<DecimalText> number = RecogniseNumber(text, separator);
    const std::string context =
        "text " + Quoted(text) + ", separator '" + separator + "', converted to " + Show(converted);
    if (!number) {
        if (converted) Fail("a text outside the grammar must not convert", context);
        return number;
    }
    if (converted && !std::isfinite(*converted)) Fail("a conversion is never infinite or NaN", context);

    if (number->digits.empty()) {
        if (!converted || *converted != 0 || std::signbit(*converted) != number->negative)
            Fail("a zero mantissa converts to zero with the text's sign", context);
        return number;
    }

    const ExactDecimal* exact = nullptr;
    std::optional<ExactDecimal> storage;
    const Outcome outcome = ExactOutcome(*number, exact, storage);
    switch (outcome) {
        case Outcome::NoConversion:
            if (converted) Fail("a value rounding beyond the extended range does not convert", context);
            return number;
        case Outcome::Zero:
            if (!converted || *converted != 0 || std::signbit(*converted) != number->negative)
                Fail("a value rounding below the normal extended range becomes zero with the text's sign", context);
            break;
        case Outcome::Value:
            if (!converted) Fail("a value within the extended range converts", context);
            if (std::signbit(*converted) != number->negative) Fail("the conversion keeps the text's sign", context);
            if (!std::isnormal(*converted) || !IsNearestExtended(*exact, std::fabs(*converted)))
                Fail("the conversion is the correctly rounded extended value", context);
            break;
    }

    // A second opinion within the range where the exponent is moderate.
    if (exact != nullptr) {
        std::optional<long double> reference = StrtoldReading(*number);
        if (reference && number->negative) *reference = -*reference;
        const bool agree = reference.has_value() == converted.has_value() &&
                           (!reference || (*reference == *converted && std::signbit(*reference) == std::signbit(*converted)));
        if (!agree) Fail("the conversion agrees with glibc's strtold", context + ", strtold gives " + Show(reference));
    }
    return number;
}

}  // namespace trazemo::fuzz

// Fuzz target: the text-to-number conversion and the field conversion built on it.
//
// Input: one byte choosing the decimal separator (bit 1 set: '.', clear: ','; so
// a seed that starts with '.' or ',' uses that separator), then the text.
//
// Properties:
//  - TextToExtended converts exactly the texts of the grammar (number_grammar.h);
//  - what it converts is finite and is the correctly rounded extended value,
//    with the range rules of conversion_oracle.h (checked exactly and against
//    glibc's strtold);
//  - ConvertFieldText rewrites both separators, then raises ConversionError
//    holding the rewritten text when that does not convert, the overflow error
//    when the value is beyond the double range, and otherwise returns the value
//    rounded to double;
//  - FloatToText of that double reads back to within half a unit of its 15th
//    significant digit.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "compute/errors.h"
#include "compute/number_text.h"
#include "tests/fuzz/c_locale.h"
#include "tests/fuzz/conversion_oracle.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/number_grammar.h"

namespace trazemo::fuzz {
namespace {

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string DescribeDouble(double value) { return Describe(value); }

// FloatToText of a finite double read back: within half a unit of the 15th
// significant digit, plus the allowance of taking the digits to 18 places
// first and of reading the text back into the extended format.
void CheckGeneralFormReadsBack(double value, char separator) {
    const std::string text = FloatToText(value, separator);
    const std::optional<long double> back = TextToExtended(text, separator);
    const std::string context = "value " + DescribeDouble(value) + ", separator '" + separator +
                                "', text " + Quoted(text) + ", read back as " +
                                (back ? Describe(*back) : std::string("no conversion"));
    CheckConversion(text, separator, back);
    if (!back) Fail("the general form of a double converts back", context);
    if (value == 0) {
        if (text != "0" || *back != 0) Fail("zero is written \"0\"", context);
        return;
    }
    // The exponent of the leading digit, from glibc's 18-digit rendering.
    const std::string digits = FormatC("%.17Le", std::fabs(static_cast<long double>(value)));
    const int leading = std::stoi(digits.substr(digits.find('e') + 1));
    const long double unit15 = std::pow(10.0L, leading - 14);
    const long double unit18 = std::pow(10.0L, leading - 17);
    const long double bound = (0.5L * unit15 + 0.5L * unit18) * (1 + 1e-12L) + std::fabs(value) * 0x1p-63L;
    const long double error = std::fabs(*back - static_cast<long double>(value));
    if (!(error <= bound))
        Fail("the general form reads back within half a unit of the 15th digit",
             context + ", error " + Describe(error) + ", bound " + Describe(bound));
}

// What ConvertFieldText did with a text.
struct FieldOutcome {
    enum class Kind { Value, ConversionError, Overflow, OtherError } kind = Kind::Value;
    double value = 0;
    std::string message;

    std::string Show() const {
        switch (kind) {
            case Kind::Value: return "ConvertFieldText gives " + DescribeDouble(value);
            case Kind::ConversionError: return "ConvertFieldText raises ConversionError " + Quoted(message);
            case Kind::Overflow: return "ConvertFieldText raises the overflow error";
            case Kind::OtherError: return "ConvertFieldText raises another error: " + Quoted(message);
        }
        return {};
    }
};

FieldOutcome RunConvertFieldText(std::string_view text, char separator) {
    FieldOutcome outcome;
    try {
        outcome.value = ConvertFieldText(text, separator);
    } catch (const ConversionError& error) {
        outcome.kind = FieldOutcome::Kind::ConversionError;
        outcome.message = error.what();
    } catch (const FloatingPointError& error) {
        outcome.kind = error.Fault() == FloatFault::Overflow ? FieldOutcome::Kind::Overflow : FieldOutcome::Kind::OtherError;
        outcome.message = error.what();
    } catch (const std::exception& error) {
        outcome.kind = FieldOutcome::Kind::OtherError;
        outcome.message = error.what();
    }
    return outcome;
}

void CheckFieldConversion(std::string_view text, char separator) {
    const std::string normalized = WithSeparator(text, separator);
    const std::string context = "text " + Quoted(text) + ", separator '" + separator + "'";
    if (NormalizeDecimalSeparator(text, separator) != normalized)
        Fail("NormalizeDecimalSeparator writes both separators as the one it is given",
             context + ", gives " + Quoted(NormalizeDecimalSeparator(text, separator)));
    const bool both = text.find('.') != std::string_view::npos && text.find(',') != std::string_view::npos;
    if (HasBothSeparators(text) != both) Fail("HasBothSeparators finds a '.' and a ','", context);

    const std::optional<long double> value = TextToExtended(normalized, separator);
    CheckConversion(normalized, separator, value);
    const FieldOutcome outcome = RunConvertFieldText(text, separator);

    if (!value) {
        if (outcome.kind != FieldOutcome::Kind::ConversionError)
            Fail("a text that does not convert raises ConversionError", context + ", " + outcome.Show());
        // what() is a C string: a text holding a NUL character shows up to it.
        std::string expected = "'" + normalized + "' is not a valid floating point value";
        expected.resize(std::strlen(expected.c_str()));
        if (outcome.message != expected) Fail("the conversion error holds the normalised text", context + ", " + outcome.Show());
        return;
    }

    const double stored = static_cast<double>(*value);
    if (std::isinf(stored)) {
        if (outcome.kind != FieldOutcome::Kind::Overflow)
            Fail("a value beyond the double range raises the overflow error", context + ", " + outcome.Show());
        return;
    }

    if (outcome.kind != FieldOutcome::Kind::Value || !SameDouble(outcome.value, stored))
        Fail("ConvertFieldText gives the converted value rounded to double",
             context + ", expected " + DescribeDouble(stored) + ", " + outcome.Show());
    const double converted = outcome.value;
    CheckGeneralFormReadsBack(converted, separator);
}

}  // namespace
}  // namespace trazemo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trazemo;
    if (size == 0) return 0;
    const char separator = (data[0] & 2) != 0 ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    fuzz::CheckConversion(text, separator, TextToExtended(text, separator));
    fuzz::CheckFieldConversion(text, separator);
    return 0;
}

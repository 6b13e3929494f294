#include "models/inductance_csv.h"

#include <charconv>

#include "compute/number_text.h"

namespace trazemo::models {

namespace {

std::string AllDigits(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);  // no "-0"
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string InductanceCell(double value, bool fullDigits) {
    return fullDigits ? AllDigits(value) : SignificantText(value, 6, '.');
}

std::string SignificantText(double value, int digits, char separator) {
    // The digits of the decimal rounding, read back as the number they write.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    const std::optional<double> rounded = ParseTypedNumber(std::string_view(buffer, std::size_t(result.ptr - buffer)));
    return FloatToText(rounded ? *rounded : value, separator);
}

std::string InductanceCsvHeader() { return "model,inductance_H,rel_to_helix_pct,energy_J"; }

std::string InductanceCsv(const InductanceResult& result, bool fullDigits) {
    std::string csv = InductanceCsvHeader() + '\n';
    for (const InductanceRow& row : result.rows) {
        csv += NamesOf(row.model).id;
        for (double value : {row.henries, row.relativeToHelixPct, row.joules}) {
            csv += ',';
            csv += InductanceCell(value, fullDigits);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace trazemo::models

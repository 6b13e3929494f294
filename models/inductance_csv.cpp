#include "models/inductance_csv.h"

#include <charconv>

#include "compute/number_text.h"
#include "models/csv.h"

namespace trazemo::models {

std::string InductanceCell(double value, bool fullDigits, char decimal) {
    return fullDigits ? AllDigitsText(value, decimal) : SignificantText(value, 6, decimal);
}

std::string SignificantText(double value, int digits, char separator) {
    // The digits of the decimal rounding, read back as the number they write.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    const std::optional<double> rounded = ParseTypedNumber(std::string_view(buffer, std::size_t(result.ptr - buffer)));
    return FloatToText(rounded ? *rounded : value, separator);
}

std::string InductanceCsvHeader(const CsvFormat& format) {
    return WithCellSeparator("model,inductance_H,rel_to_helix_pct,energy_J", format);
}

std::string InductanceCsv(const InductanceResult& result, bool fullDigits, const CsvFormat& format) {
    std::string csv = InductanceCsvHeader(format) + '\n';
    for (const InductanceRow& row : result.rows) {
        csv += NamesOf(row.model).id;
        csv += format.cell;
        if (row.refusal) {
            csv += RefusalText(*row.refusal, Language::English);
            csv += std::string(2, format.cell);
        } else {
            csv += InductanceCell(row.henries, fullDigits, format.decimal);
            csv += format.cell;
            if (result.HasHelix()) csv += InductanceCell(row.relativeToHelixPct, fullDigits, format.decimal);
            csv += format.cell;
            csv += InductanceCell(row.joules, fullDigits, format.decimal);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace trazemo::models

/*
 * Turns field values, plain numbers, reasons and failures into the strings the explorer shows,
 * with the decimal separator the caller passes. The numbers and texts come from the shared
 * formatters and are converted to QString; CompactMillitesla alone rounds again, when the shared
 * text is too long for its limit.
 */
#include "explorer/spanish_text.h"

#include <algorithm>
#include <charconv>

#include "compute/extended.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"

namespace trazemo::explorer {

QString CompactMillitesla(double tesla, char separator) {
    const std::string full = trazemo::MilliteslaText(tesla, separator);
    if (full.size() <= std::size_t(kCompactCharacters)) return QString::fromStdString(full);
    // "-4.143e+10" from the value itself, then written as the program writes
    // an exponent: the separator, no trailing zeros, "E10", "E-5".
    const Extended millitesla = Extended(tesla) * 1000;
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, millitesla, std::chars_format::scientific, 3).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        // "2.500" is cut to "2.5", while "3.000" is cut to "3." and then loses the point as well.
        // This runs before the separator is put in, since it looks for '.'.
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    std::replace(mantissa.begin(), mantissa.end(), '.', separator);
    int exponent = 0;
    const char* digits = text.data() + e + 1;
    // from_chars reads a minus sign but rejects a plus, so the plus is skipped. Going through an
    // integer also drops the padding: "-05" becomes -5 and "+10" becomes 10.
    if (*digits == '+') ++digits;
    std::from_chars(digits, text.data() + text.size(), exponent);
    char exponentText[16];
    char* exponentEnd = std::to_chars(exponentText, exponentText + sizeof exponentText, exponent).ptr;
    return QString::fromStdString(mantissa + 'E' + std::string(exponentText, exponentEnd));
}

QString ShownMillitesla(double tesla, char separator) {
    return QString::fromStdString(trazemo::MilliteslaText(tesla, separator));
}

QString NumberText(double value, char separator) { return QString::fromStdString(FloatToText(value, separator)); }

QString SpanishReason(models::Reason reason) {
    return QString::fromUtf8(models::ReasonText(reason, models::Language::Spanish));
}

QString SpanishFailure(const models::Failure& failure, char separator) {
    return QString::fromStdString(failure.Text(models::Language::Spanish, separator));
}

QString CellText(const models::Component& component, char separator) {
    if (component.value) return ShownMillitesla(*component.value, separator);
    // Without a value or a reason the cell shows a dash, so SpanishReason is not asked to word
    // None.
    if (component.reason == models::Reason::None) return QStringLiteral("—");
    return SpanishReason(component.reason);
}

}  // namespace trazemo::explorer

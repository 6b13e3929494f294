#include "explorer/spanish_text.h"

#include <utility>

#include "compute/errors.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"
#include "profile/field_grid.h"

namespace trazemo::explorer {

QString ShownMillitesla(double tesla, char separator) {
    return QString::fromStdString(trazemo::MilliteslaText(tesla, separator));
}

QString NumberText(double value, char separator) { return QString::fromStdString(FloatToText(value, separator)); }

QString SpanishReason(const std::string& reason) {
    static const std::pair<std::string, const char*> kSpanish[] = {
        {profile::kOnSheetCell, "sobre la lámina: Bz salta al cruzarla"},
        {profile::kSheetEdgeCell, "en el borde de la lámina: Br diverge"},
        {profile::kOnSheetReason, "sobre el bobinado (la lámina de corriente)"},
        {profile::kOnEdgeReason, "en el extremo del bobinado (borde de la lámina)"},
        {FloatFaultMessage(FloatFault::DivisionByZero), "división por cero en coma flotante"},
        {FloatFaultMessage(FloatFault::InvalidOperation), "operación de coma flotante no válida"},
        {FloatFaultMessage(FloatFault::Overflow), "desbordamiento de coma flotante"},
    };
    for (const auto& [english, spanish] : kSpanish)
        if (reason == english) return QString::fromUtf8(spanish);
    return QString::fromStdString(reason);
}

QString CellText(const profile::Cell& cell, char separator) {
    if (cell.value) return ShownMillitesla(*cell.value, separator);
    if (cell.reason.empty()) return QStringLiteral("—");
    return SpanishReason(cell.reason);
}

}  // namespace trazemo::explorer

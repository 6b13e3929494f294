/*
 * Writes a computed SystemInductance as CSV text, coil by coil and then for the system. Every row
 * goes through one helper, which keeps the five columns in step whether the value exists or a
 * reason takes its place.
 */
#include "models/coil_inductance_csv.h"

#include "models/inductance_csv.h"

namespace trazemo::models {

namespace {

void AppendLine(std::string& csv, const char* quantity, std::size_t coil, std::size_t other, const CoilValue& value,
                const char* unit, bool fullDigits) {
    csv += quantity;
    csv += ',';
    if (coil) csv += std::to_string(coil);
    csv += ',';
    if (other) csv += std::to_string(other);
    csv += ',';
    // A missing value must carry its problem, dereferenced here unchecked. The English reasons
    // hold no comma, so the cell goes unquoted.
    csv += value.value ? InductanceCell(*value.value, fullDigits) : ProblemText(*value.problem, Language::English);
    csv += ',';
    csv += unit;
    csv += '\n';
}

}  // namespace

std::string CoilInductanceCsv(const SystemInductance& r, bool fullDigits) {
    std::string csv = "quantity,coil,other,value,unit\n";
    for (std::size_t i = 0; i < r.self.size(); ++i) AppendLine(csv, "self", i + 1, 0, r.self[i], "H", fullDigits);
    // M is symmetric, so each pair is written once, with j above i.
    for (std::size_t i = 0; i < r.self.size(); ++i)
        for (std::size_t j = i + 1; j < r.self.size(); ++j)
            AppendLine(csv, "mutual", i + 1, j + 1, r.mutual[i][j], "H", fullDigits);
    AppendLine(csv, "total", 0, 0, r.total, "H", fullDigits);
    AppendLine(csv, "energy", 0, 0, r.energy, "J", fullDigits);
    for (std::size_t i = 0; i < r.forceZ.size(); ++i) AppendLine(csv, "force_z", i + 1, 0, r.forceZ[i], "N", fullDigits);
    return csv;
}

}  // namespace trazemo::models

#include "explorer/map_csv.h"

#include <cmath>

#include "explorer/csv_comments.h"
#include "models/csv.h"
#include "models/model.h"

namespace trazemo::explorer {

namespace {

double StepOf(const models::Axis& axis) {
    return axis.count > 1 ? std::abs(axis.to - axis.from) / (axis.count - 1) : 0.0;
}

}  // namespace

double RoundedToStep(double value, double step) {
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(value)) return value;
    // The grid's steps have two significant digits (1.2, 2.5, 7.5 …): one
    // decimal more than the step's first digit needs.
    const int decimals = std::max(0, int(std::ceil(-std::log10(step) - 1e-9))) + 1;
    if (decimals > 22) return value;  // beyond exact powers of ten
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled) || std::abs(scaled) > 1e15) return value;
    return std::round(scaled) / scale + 0.0;
}

std::string MapCsvComments(const models::FieldMap& map, char separator) {
    const models::PointSet& g = map.grid;
    const auto text = [separator](double value) { return CommentNumber(value, separator); };
    const double rStep = StepOf(g.ro), zStep = StepOf(g.zo);
    std::string out = CommentLine("Trazemo, explorador del campo: mapa del plano R-Z");
    // The explorer maps its typed winding (ComputeFieldMap): the words name it.
    const models::Winding& winding = *map.typedWinding;
    out += ModelsComment(models::ModelSet::Only(map.model), winding, separator);
    out += WindingComment(winding, separator);
    out += CommentLine("malla: Zo de " + text(RoundedToStep(g.zo.from, zStep)) + " a " +
                       text(RoundedToStep(g.zo.to, zStep)) + " cm, Ro de " + text(RoundedToStep(g.ro.from, rStep)) +
                       " a " + text(RoundedToStep(g.ro.to, rStep)) + " cm, paso " + text(RoundedToStep(rStep, rStep)) +
                       " cm; " + std::to_string(g.Rows()) + " filas de " + std::to_string(g.Columns()) + " puntos");
    out += CommentLine("unidades: zo_cm y ro_cm en cm desde el centro del bobinado (Ro < 0: T = 180 grados); "
                       "campos en mT con todas sus cifras");
    return out;
}

std::string MapCsv(const models::FieldMap& map, char separator) {
    const models::CsvColumns columns{models::ModelSet::Only(map.model), false, true, models::CsvFormatFor(separator)};
    std::string csv = MapCsvComments(map, separator) + models::CsvHeader(columns) + '\n';
    const double rStep = StepOf(map.grid.ro), zStep = StepOf(map.grid.zo);
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(map.fields.size()); ++i) {
        models::FieldPoint point;
        point.at = {.rhoCm = RoundedToStep(map.grid.RoAt(i), rStep), .zCm = RoundedToStep(map.grid.ZoAt(i), zStep)};
        (map.model == models::Model::Helix ? point.helix : point.sheet) = map.fields[std::size_t(i)];
        models::AppendCsvLine(csv, columns, point);
        csv += '\n';
    }
    return csv;
}

}  // namespace trazemo::explorer

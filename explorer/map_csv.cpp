#include "explorer/map_csv.h"

#include <cmath>

#include "models/csv.h"
#include "models/model.h"

namespace trazemo::explorer {

namespace {

double StepOf(const models::Axis& axis) {
    return axis.count > 1 ? std::abs(axis.to - axis.from) / (axis.count - 1) : 0.0;
}

std::string Text(double value) { return models::CoordinateText(value); }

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

std::string MapCsvComments(const models::FieldMap& map) {
    const models::Winding& w = map.winding;
    const models::PointSet& g = map.grid;
    std::string model = models::NamesOf(map.model).spanish;
    if (map.model == models::Model::Helix) model += ", paso angular " + Text(w.step) + " rad";
    const double rStep = StepOf(g.ro), zStep = StepOf(g.zo);
    std::string out;
    out += "# Trazemo, explorador del campo: mapa del plano R-Z\n";
    out += "# modelo: " + model + "\n";
    out += "# bobinado: " + Text(w.turns) + " vueltas/m, radio " + Text(w.radiusCm) + " cm, longitud " +
           Text(w.lengthCm) + " cm, corriente " + Text(w.current) + " A\n";
    out += "# malla: Zo de " + Text(RoundedToStep(g.zo.from, zStep)) + " a " + Text(RoundedToStep(g.zo.to, zStep)) +
           " cm, Ro de " + Text(RoundedToStep(g.ro.from, rStep)) + " a " + Text(RoundedToStep(g.ro.to, rStep)) +
           " cm, paso " + Text(RoundedToStep(rStep, rStep)) + " cm; " + std::to_string(g.Rows()) + " filas de " +
           std::to_string(g.Columns()) + " puntos\n";
    out += "# unidades: zo_cm y ro_cm en cm desde el centro del bobinado (Ro < 0: T = 180 grados); "
           "campos en mT con todas sus cifras\n";
    return out;
}

std::string MapCsv(const models::FieldMap& map) {
    const models::CsvColumns columns{models::ModelSet::Only(map.model), false, true};
    std::string csv = MapCsvComments(map) + models::CsvHeader(columns) + '\n';
    const double rStep = StepOf(map.grid.ro), zStep = StepOf(map.grid.zo);
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(map.fields.size()); ++i) {
        models::FieldPoint point;
        point.zoCm = RoundedToStep(map.grid.ZoAt(i), zStep);
        point.roCm = RoundedToStep(map.grid.RoAt(i), rStep);
        (map.model == models::Model::Helix ? point.helix : point.sheet) = map.fields[std::size_t(i)];
        models::AppendCsvLine(csv, columns, point);
        csv += '\n';
    }
    return csv;
}

}  // namespace trazemo::explorer

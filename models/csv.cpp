#include "models/csv.h"

#include <charconv>
#include <cmath>

#include "compute/extended.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"
#include "models/model_field.h"

namespace trazemo::models {

namespace {

constexpr char kPoint = '.';

// All the digits that tell the double apart; a value beyond the double range
// (a gigantic field in mT) is the overflow's message, never "inf".
void AppendAllDigits(std::string& out, Extended value) {
    const double stored = double(value);
    if (!std::isfinite(stored)) {
        out += ReasonText(Reason::Overflow, Language::English);
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, stored == 0 ? 0.0 : stored);  // no "-0"
    out.append(buffer, result.ptr);
}

void AppendMillitesla(std::string& out, double tesla, bool fullDigits) {
    if (fullDigits) AppendAllDigits(out, Extended(tesla) * 1000);
    else out += MilliteslaText(tesla, kPoint);
}

// The calculator's columns: the helix at the point on its y axis, where the
// field has no azimuthal part in its frame.
void AppendCalculatorColumns(std::string& out, const FieldPoint& point, bool fullDigits) {
    const Field& f = point.helix;
    if (!f.bt.value) {
        out += ',';
        out += ReasonText(f.bt.reason, Language::English);
        out += ",,,";
        return;
    }
    out += fullDigits ? ",0" : ",0.000";
    for (const double tesla : {AlongFixedAxis(*f.br.value, point.roCm), *f.bz.value, *f.b.value}) {
        out += ',';
        AppendMillitesla(out, tesla, fullDigits);
    }
}

}  // namespace

std::string CoordinateText(double value) { return FloatToText(value, kPoint); }
void AppendCoordinate(std::string& out, double value) { out += FloatToText(value, kPoint); }

void AppendMilliteslaValue(std::string& out, double milliTesla, bool fullDigits) {
    if (fullDigits) AppendAllDigits(out, milliTesla);
    else out += FormatThreeDecimals(milliTesla, kPoint);
}

void AppendComponent(std::string& out, const Component& c, bool fullDigits, bool percent) {
    if (!c.value) {
        out += ReasonText(c.reason, Language::English);
        return;
    }
    if (percent) {
        if (fullDigits) AppendAllDigits(out, *c.value);
        else out += FormatThreeDecimals(*c.value, kPoint);
        return;
    }
    AppendMillitesla(out, *c.value, fullDigits);
}

std::string CsvHeader(const CsvColumns& columns) {
    const ModelSet& models = columns.models;
    if (!models.Any()) return "zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT";
    std::string header = "zo_cm,ro_cm";
    if (models.helix) header += ",bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT";
    if (models.sheet) header += ",br_sheet_mT,bz_sheet_mT,b_sheet_mT";
    if (models.ideal) header += ",br_ideal_mT,bz_ideal_mT,b_ideal_mT";
    if (columns.relative) {
        if (models.sheet) header += ",rel_b_sheet_pct";
        if (models.ideal) header += ",rel_b_ideal_pct";
    }
    return header;
}

void AppendCsvLine(std::string& out, const CsvColumns& columns, const FieldPoint& point) {
    AppendCoordinate(out, point.zoCm);
    out += ',';
    AppendCoordinate(out, point.roCm);
    const ModelSet& models = columns.models;
    if (!models.Any()) {
        AppendCalculatorColumns(out, point, columns.fullDigits);
        return;
    }
    auto add = [&](const Component& c, bool percent = false) {
        out += ',';
        AppendComponent(out, c, columns.fullDigits, percent);
    };
    if (models.helix)
        for (const Component* c : {&point.helix.bt, &point.helix.br, &point.helix.bz, &point.helix.b}) add(*c);
    for (const Model model : {Model::Sheet, Model::Ideal})
        if (models.Has(model)) {
            const Field& f = point.Of(model);
            for (const Component* c : {&f.br, &f.bz, &f.b}) add(*c);
        }
    if (columns.relative) {
        if (models.sheet) add(RelativeDifference(point.sheet.b, point.helix.b), true);
        if (models.ideal) add(RelativeDifference(point.ideal.b, point.helix.b), true);
    }
}

std::string ConvergenceCsvHeader() {
    return "zo_cm,ro_cm,step_rad,samples,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT,"
           "dbr_sheet_mT,dbz_sheet_mT,db_sheet_mT,dbt_finest_mT,dbr_finest_mT,dbz_finest_mT,db_finest_mT";
}

std::vector<std::string> ConvergenceCsvLines(const ConvergenceResult& result, bool fullDigits) {
    const Field& finest = result.steps[result.finest].helix;
    const Field& sheet = result.sheet;
    std::vector<std::string> lines;
    for (const StepPoint& step : result.steps) {
        const Field& helix = step.helix;
        std::string line = CoordinateText(result.zoCm) + ',' + CoordinateText(result.roCm) + ',' +
                           CoordinateText(step.step) + ',' +
                           (helix.bt.value ? std::to_string(step.samples) : std::string());
        auto add = [&](const Component& c) {
            line += ',';
            AppendComponent(line, c, fullDigits);
        };
        for (const Component* c : {&helix.bt, &helix.br, &helix.bz, &helix.b}) add(*c);
        add(Difference(helix.br, sheet.br));
        add(Difference(helix.bz, sheet.bz));
        add(Difference(helix.b, sheet.b));
        add(Difference(helix.bt, finest.bt));
        add(Difference(helix.br, finest.br));
        add(Difference(helix.bz, finest.bz));
        add(Difference(helix.b, finest.b));
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace trazemo::models

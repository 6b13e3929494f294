/*
 * Turns computed fields into CSV headers and lines. A header and its lines must be made with the
 * same settings, because the cells are matched to their names by order alone. Headers are written
 * with ',' and converted as a whole by WithCellSeparator, whereas lines put in the format's
 * separator and decimal mark as they go, since their numbers may themselves contain a ','.
 * Components of the models and of the convergence table pass through AppendComponent, which writes
 * a number or the reason it is missing; the calculator's columns have their own path.
 */
#include "models/csv.h"

#include <charconv>
#include <cmath>

#include "compute/extended.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"
#include "models/model_field.h"

namespace trazemo::models {

namespace {

// All the digits that tell the double apart; a value beyond the double range
// (a gigantic field in mT) is the overflow's message, never "inf".
void AppendAllDigits(std::string& out, Extended value, char decimal) {
    // Tested after narrowing to double, since that is the value written: 1e306 T is a finite
    // double, but its 1e309 mT is not.
    const double stored = double(value);
    if (!std::isfinite(stored)) {
        out += ReasonText(Reason::Overflow, Language::English);
        return;
    }
    out += AllDigitsText(stored, decimal);
}

// The factor 1000 is applied in Extended, so the narrowing and its overflow test in
// AppendAllDigits see the finished product.
void AppendMillitesla(std::string& out, double tesla, const CsvColumns& columns) {
    if (columns.fullDigits) AppendAllDigits(out, Extended(tesla) * 1000, columns.format.decimal);
    else out += MilliteslaText(tesla, columns.format.decimal);
}

// The calculator's columns: the helix at the point on its y axis, where the
// field has no azimuthal part in its frame.
void AppendCalculatorColumns(std::string& out, const FieldPoint& point, const CsvColumns& columns) {
    const Field& f = point.helix;
    const char cell = columns.format.cell;
    // Bt stands for the whole helix field: br, bz and b are dereferenced below without a test of
    // their own, so they must be present whenever bt is.
    if (!f.bt.value) {
        out += cell;
        out += ReasonText(f.bt.reason, Language::English);
        // Three separators leave br, bz and b empty, so with the two coordinates the line still
        // has its six cells.
        out += std::string(3, cell);
        return;
    }
    out += cell;
    // Bt is a constant here, not f.bt: "0" with all digits, else "0.000" or "0,000".
    out += columns.fullDigits ? std::string("0") : "0" + std::string(1, columns.format.decimal) + "000";
    for (const double tesla : {AlongFixedAxis(*f.br.value, point.at.rhoCm), *f.bz.value, *f.b.value}) {
        out += cell;
        AppendMillitesla(out, tesla, columns);
    }
}

}  // namespace

CsvFormat CsvFormatFor(char decimalSeparator) {
    return decimalSeparator == ',' ? CsvFormat{';', ','} : CsvFormat{',', '.'};
}

std::string WithCellSeparator(std::string text, const CsvFormat& format) {
    if (format.cell != ',')
        for (char& c : text)
            if (c == ',') c = format.cell;
    return text;
}

std::string AllDigitsText(double value, char decimal) {
    // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of
    // room and its error code is not tested.
    char buffer[64];
    // −0 == 0 holds, so both zeros take the literal 0.0.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);  // no "-0"
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.') c = decimal;
    return text;
}

std::string CoordinateText(double value, char decimal) { return FloatToText(value, decimal); }
void AppendCoordinate(std::string& out, double value, char decimal) { out += FloatToText(value, decimal); }

// The value is not scaled here; passing it to AppendMillitesla instead would multiply it by 1000
// once more.
void AppendMilliteslaValue(std::string& out, double milliTesla, const CsvColumns& columns) {
    if (columns.fullDigits) AppendAllDigits(out, milliTesla, columns.format.decimal);
    else out += FormatThreeDecimals(milliTesla, columns.format.decimal);
}

void AppendComponent(std::string& out, const Component& c, const CsvColumns& columns, bool percent) {
    if (!c.value) {
        out += ReasonText(c.reason, Language::English);
        return;
    }
    // A percentage is written as it stands, while the other components are in tesla and go through
    // the conversion to mT.
    if (percent) {
        if (columns.fullDigits) AppendAllDigits(out, *c.value, columns.format.decimal);
        else out += FormatThreeDecimals(*c.value, columns.format.decimal);
        return;
    }
    AppendMillitesla(out, *c.value, columns);
}

// The order of the columns is repeated in AppendCsvLine, so a change here needs the same change
// there. The sheet alone with `relative` gives six: the two coordinates, its three components and
// rel_b_sheet_pct.
std::string CsvHeader(const CsvColumns& columns) {
    const ModelSet& models = columns.models;
    if (!models.Any()) return WithCellSeparator("zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT", columns.format);
    std::string header = "zo_cm,ro_cm";
    if (models.helix) header += ",bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT";
    if (models.sheet) header += ",br_sheet_mT,bz_sheet_mT,b_sheet_mT";
    if (models.ideal) header += ",br_ideal_mT,bz_ideal_mT,b_ideal_mT";
    if (columns.relative) {
        if (models.sheet) header += ",rel_b_sheet_pct";
        if (models.ideal) header += ",rel_b_ideal_pct";
    }
    return WithCellSeparator(std::move(header), columns.format);
}

void AppendCsvLine(std::string& out, const CsvColumns& columns, const FieldPoint& point) {
    const char decimal = columns.format.decimal;
    AppendCoordinate(out, point.at.zCm, decimal);
    out += columns.format.cell;
    AppendCoordinate(out, point.at.rhoCm, decimal);
    const ModelSet& models = columns.models;
    if (!models.Any()) {
        AppendCalculatorColumns(out, point, columns);
        return;
    }
    // Puts the separator before each cell, as the coordinates are already written, so the line
    // ends without one.
    auto add = [&](const Component& c, bool percent = false) {
        out += columns.format.cell;
        AppendComponent(out, c, columns, percent);
    };
    if (models.helix)
        for (const Component* c : {&point.helix.bt, &point.helix.br, &point.helix.bz, &point.helix.b}) add(*c);
    // Bt is left out for these two, as in the header, and the order sheet, ideal must stay the
    // header's.
    for (const Model model : {Model::Sheet, Model::Ideal})
        if (models.Has(model)) {
            const Field& f = point.Of(model);
            for (const Component* c : {&f.br, &f.bz, &f.b}) add(*c);
        }
    if (columns.relative) {
        // The helix is the reference, so point.helix.b is read even when the helix's own columns
        // are not asked for.
        if (models.sheet) add(RelativeDifference(point.sheet.b, point.helix.b), true);
        if (models.ideal) add(RelativeDifference(point.ideal.b, point.helix.b), true);
    }
}

// The fifteen names follow the order in which ConvergenceCsvLines appends its cells.
std::string ConvergenceCsvHeader(const CsvFormat& format) {
    return WithCellSeparator(
        "zo_cm,ro_cm,step_rad,samples,bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT,"
        "dbr_sheet_mT,dbz_sheet_mT,db_sheet_mT,dbt_finest_mT,dbr_finest_mT,dbz_finest_mT,db_finest_mT",
        format);
}

std::vector<std::string> ConvergenceCsvLines(const ConvergenceResult& result, bool fullDigits,
                                             const CsvFormat& format) {
    // `finest` indexes the steps, so the result must hold at least one step. That step gets a line
    // too, where it is compared with itself.
    const Field& finest = result.steps[result.finest].helix;
    const Field& sheet = result.sheet;
    // The model set can stay empty, because AppendComponent uses only the digits and the format.
    const CsvColumns columns{{}, false, fullDigits, format};
    const std::string cell(1, format.cell);
    std::vector<std::string> lines;
    for (const StepPoint& step : result.steps) {
        const Field& helix = step.helix;
        // Without a helix value the count of samples is left empty, but its cell remains so that
        // the later columns keep their places.
        std::string line = CoordinateText(result.at.zCm, format.decimal) + cell +
                           CoordinateText(result.at.rhoCm, format.decimal) + cell +
                           CoordinateText(step.step, format.decimal) + cell +
                           (helix.bt.value ? std::to_string(step.samples) : std::string());
        auto add = [&](const Component& c) {
            line += format.cell;
            AppendComponent(line, c, columns);
        };
        for (const Component* c : {&helix.bt, &helix.br, &helix.bz, &helix.b}) add(*c);
        add(Difference(helix.br, sheet.br));
        add(Difference(helix.bz, sheet.bz));
        add(Difference(helix.b, sheet.b));
        // Four differences here against three from the sheet: Bt is compared only between steps.
        add(Difference(helix.bt, finest.bt));
        add(Difference(helix.br, finest.br));
        add(Difference(helix.bz, finest.bz));
        add(Difference(helix.b, finest.b));
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace trazemo::models

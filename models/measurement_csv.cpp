#include "models/measurement_csv.h"

#include "models/inductance_csv.h"

namespace trazemo::models {

namespace {

std::string Number(double value, int digits, bool fullDigits, char decimal) {
    return fullDigits ? AllDigitsText(value, decimal) : SignificantText(value, digits, decimal);
}

}  // namespace

std::string MeasuredCsvHeader(const CsvColumns& columns, const MeasurementTable& table,
                              const MeasuredCsvForm& form) {
    std::string header = CsvHeader(columns);
    const std::string cell(1, columns.format.cell);
    if (form.backgroundMilliTesla) header += cell + "background_mT";
    if (form.asTable) {
        header += cell + QuantityColumn(table.quantity);
        if (table.hasUncertainty) header += cell + "u_mT";
    } else {
        header += cell + "measured_mT";
    }
    return header + cell + "residual_mT";
}

void AppendMeasuredCsvLine(std::string& out, const CsvColumns& columns, const MeasuredCsvForm& form,
                           const ComparedPoint& point) {
    AppendCsvLine(out, columns, point.fields);
    if (form.backgroundMilliTesla) {
        out += columns.format.cell;
        AppendMilliteslaValue(out, *form.backgroundMilliTesla, columns);
    }
    // A table's own values with all their digits, so that it reads back the same.
    CsvColumns measured = columns;
    measured.fullDigits = columns.fullDigits || form.asTable;
    out += columns.format.cell;
    AppendMilliteslaValue(out, point.measured->milliTesla, measured);
    if (form.asTable && point.measured->uncertaintyMilliTesla > 0) {
        out += columns.format.cell;
        AppendMilliteslaValue(out, point.measured->uncertaintyMilliTesla, measured);
    }
    out += columns.format.cell;
    AppendComponent(out, point.residual, columns);
}

std::string FitReportCsv(const FitResult& result, bool fullDigits, const CsvFormat& format) {
    const char c = format.cell, d = format.decimal;
    std::string csv = WithCellSeparator("parameter,value,uncertainty,unit", format) + '\n';
    for (const FittedParameter& fitted : result.parameters) {
        const FitParameterNames& names = NamesOf(fitted.parameter);
        csv += std::string(names.id) + c + Number(fitted.value, 10, fullDigits, d) + c +
               Number(fitted.uncertainty, 3, fullDigits, d) + c + names.unit + '\n';
    }
    csv += "chi2_per_dof" + std::string(1, c) + Number(result.chi2PerDof, 6, fullDigits, d) + c + c + '\n';
    csv += "points" + std::string(1, c) + std::to_string(result.points) + c + c + '\n';
    return csv;
}

}  // namespace trazemo::models

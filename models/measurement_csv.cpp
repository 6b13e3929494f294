#include "models/measurement_csv.h"

#include <charconv>

#include "models/inductance_csv.h"

namespace trazemo::models {

namespace {

std::string Number(double value, int digits, bool fullDigits) {
    if (!fullDigits) return SignificantText(value, digits, '.');
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);  // no "-0"
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string MeasuredCsvHeader(const CsvColumns& columns) { return CsvHeader(columns) + ",measured_mT,residual_mT"; }

void AppendMeasuredCsvLine(std::string& out, const CsvColumns& columns, const ComparedPoint& point) {
    AppendCsvLine(out, columns, point.fields);
    out += ',';
    AppendMilliteslaValue(out, point.measured->milliTesla, columns.fullDigits);
    out += ',';
    AppendComponent(out, point.residual, columns.fullDigits);
}

std::string FitReportCsv(const FitResult& result, bool fullDigits) {
    std::string csv = "parameter,value,uncertainty,unit\n";
    for (const FittedParameter& fitted : result.parameters) {
        const FitParameterNames& names = NamesOf(fitted.parameter);
        csv += std::string(names.id) + ',' + Number(fitted.value, 10, fullDigits) + ',' +
               Number(fitted.uncertainty, 3, fullDigits) + ',' + names.unit + '\n';
    }
    csv += "chi2_per_dof," + Number(result.chi2PerDof, 6, fullDigits) + ",,\n";
    csv += "points," + std::to_string(result.points) + ",,\n";
    return csv;
}

}  // namespace trazemo::models

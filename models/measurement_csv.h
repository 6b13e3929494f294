#pragma once
// The CSV of the models beside a lab's points, and the fit's report, with '.'
// as the decimal point whatever the reader's locale.

#include <string>

#include "models/csv.h"
#include "models/measurement_compare.h"
#include "models/measurement_fit.h"

namespace trazemo::models {

// The models' columns (CsvHeader), then measured_mT,residual_mT.
std::string MeasuredCsvHeader(const CsvColumns& columns);
void AppendMeasuredCsvLine(std::string& out, const CsvColumns& columns, const ComparedPoint& point);

// parameter,value,uncertainty,unit: a line per fitted parameter (current A,
// offset cm, background mT), then chi2_per_dof and points with their value
// alone; each line ended by '\n'. Values with ten significant digits and
// uncertainties with three, or with `fullDigits` the shortest digits that
// tell each double apart.
std::string FitReportCsv(const FitResult& result, bool fullDigits);

}  // namespace trazemo::models

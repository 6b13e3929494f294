#pragma once
// The CSV of the models beside a lab's points, and the fit's report, in the
// CSV format asked for (models/csv.h), whatever the reader's locale.

#include <optional>
#include <string>

#include "models/csv.h"
#include "models/measurement_compare.h"
#include "models/measurement_fit.h"

namespace trazemo::models {

// How the measured values follow the models' columns.
struct MeasuredCsvForm {
    // A fitted background in its own column, background_mT, the same on every
    // line: the models' columns are each model's own field, so that |B| and
    // its components are one field's, and residual_mT is measured minus the
    // first model plus the background.
    std::optional<double> backgroundMilliTesla;
    // The measured value under the table's own column name (bz_mT, br_mT or
    // b_mT) and u_mT after it when the table has uncertainties, both with all
    // their digits, so that the file reads back as the same lab table (the
    // models' columns are read past); else measured_mT alone.
    bool asTable = false;
};

// The models' columns (CsvHeader), [background_mT], the measured columns, residual_mT.
std::string MeasuredCsvHeader(const CsvColumns& columns, const MeasurementTable& table,
                              const MeasuredCsvForm& form = {});
void AppendMeasuredCsvLine(std::string& out, const CsvColumns& columns, const MeasuredCsvForm& form,
                           const ComparedPoint& point);

// parameter,value,uncertainty,unit: a line per fitted parameter (current A,
// offset cm, background mT), then chi2_per_dof and points with their value
// alone; each line ended by '\n'. Values with ten significant digits and
// uncertainties with three, or with `fullDigits` the shortest digits that
// tell each double apart.
std::string FitReportCsv(const FitResult& result, bool fullDigits, const CsvFormat& format = {});

}  // namespace trazemo::models

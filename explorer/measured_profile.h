#pragma once
// What the Perfil tab shows of a lab's measured points: the sheet and the
// ideal formula (and the helix, when it was fitted) at the points and along
// their line, with the winding's current or the fitted values, and the
// residuals from the model fitted (the sheet when there is no fit); its CSV as
// trazemo-profile --measured writes it, and the fit's values in Spanish.

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/field_request.h"
#include "models/measurement_fit.h"
#include "plot/measured_plot.h"

namespace trazemo::explorer {

struct MeasuredProfile {
    std::shared_ptr<const models::MeasurementTable> table;
    models::Comparison comparison;  // the winding's current or the fitted one, and the adjustment
    std::optional<models::FitResult> fit;
    std::vector<models::ComparedPoint> points;  // the table's, in its order
    std::vector<models::FieldPoint> curve;      // along the points' line, when they share the other coordinate
    models::FieldRequest line;                  // that line: the file's varying coordinate across its points

    // For the charts; valid while this profile lives.
    plot::MeasuredPlotData PlotData() const;
};

// The models compared with the points: `compared` first (the sheet or the
// helix), the sheet and the ideal formula beside it.
models::ModelSet MeasuredModels(models::Model compared = models::Model::Sheet);

// The profile of the table for the winding (its current where the fit has
// none), compared with `compared`; the winding must pass ProblemFor for the
// models. Stopped or failed as the models' comparison with the points.
models::Outcome<MeasuredProfile> ComputeMeasuredProfile(std::shared_ptr<const models::MeasurementTable> table,
                                                      const models::Winding& winding,
                                                      std::optional<models::FitResult> fit,
                                                      models::Model compared = models::Model::Sheet,
                                                      const std::stop_token& stop = {});
// The same for a coil system instead of the winding (none: the winding's),
// at its fitted currents and spacing where the fit has them.
models::Outcome<MeasuredProfile> ComputeMeasuredProfile(std::shared_ptr<const models::MeasurementTable> table,
                                                      const models::Winding& winding,
                                                      const std::optional<models::CoilSystem>& system,
                                                      std::optional<models::FitResult> fit,
                                                      models::Model compared = models::Model::Sheet,
                                                      const std::stop_token& stop = {});

// Where the points came from and how they were fitted, for the export's comments.
struct MeasuredSource {
    QString fileName;
    double originCm = 0;  // the file's Zo of the winding's middle, taken from every point's
};

// The export: '#' lines naming the file, its origin, the models, the winding,
// the fit and its values and the columns; then the models' own columns, the
// fitted background (background_mT) when there is one, the measured values
// under the table's own names (bz_mT … and u_mT) and residual_mT, a line a
// point, in the CSV format of the window's decimal mark `separator`. It reads
// back as the same lab table.
std::string MeasuredCsv(const MeasuredProfile& profile, const MeasuredSource& source, char separator);

// "Ajuste con la lámina de corriente — corriente: 1,6216 ± 0,0009 A; …": the
// model and the fitted parameters on a line; χ²/ν (in mT² without u_mT), the
// points and, with the length fitted, the turns per metre on the next.
QString FitSummary(const models::FitResult& fit, bool withUncertainty, char separator);

// "61 puntos de Bz a lo largo de Zo, con Ro = 0 cm".
QString TableSummary(const models::MeasurementTable& table, char separator);

}  // namespace trazemo::explorer

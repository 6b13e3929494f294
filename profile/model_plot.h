#pragma once
// The profile with --models as a chart: each model's Br, Bz and |B| (and the
// helix's Bt) against the swept coordinate, one line style per model, named
// in Spanish in the legend.

#include <QString>
#include <vector>

#include "profile/model_run.h"

namespace trazemo::profile {

// The legend's names of the models.
extern const char* const kHelixName;  // "hélice (suma)"
extern const char* const kSheetName;  // "lámina de corriente (exacta)"
extern const char* const kIdealName;  // "fórmula ideal en el eje"

// Writes the chart to options.plotFile at options.plotSize, as WritePlot does.
bool WriteModelPlot(const ProfileOptions& options, const std::vector<ModelPoint>& points, QString& error);

}  // namespace trazemo::profile

#pragma once
// The profile with --models as a chart: each model's Br, Bz and |B| (and the
// helix's Bt) against the swept coordinate, one line style per model, named
// in Spanish in the legend.

#include <QString>
#include <vector>

#include "profile/model_run.h"

class QChart;

namespace trazemo::profile {

// The legend's names of the models.
extern const char* const kHelixName;  // "hélice (suma)"
extern const char* const kSheetName;  // "lámina de corriente (exacta)"
extern const char* const kIdealName;  // "fórmula ideal en el eje"

// The chart's title, and the whole chart (title, the models' curves, the
// legend and the axes) built on an empty chart, for a view or a file.
QString ModelPlotTitle(const ProfileOptions& options);
void BuildModelChart(QChart& chart, const ProfileOptions& options, const std::vector<ModelPoint>& points);

// Writes the chart to options.plotFile at options.plotSize, as WritePlot does.
bool WriteModelPlot(const ProfileOptions& options, const std::vector<ModelPoint>& points, QString& error);

}  // namespace trazemo::profile

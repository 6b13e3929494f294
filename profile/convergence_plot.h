#pragma once
// The convergence mode as a chart: on log–log axes, how far the helix sum at
// each angle step lies from the sum at the finest step and from the exact
// current sheet, component by component.

#include <QString>

#include "profile/step_sweep.h"

class QChart;

namespace trazemo::profile {

// The chart's title, and the whole chart (title, the differences on log–log
// axes, the legend) built on an empty chart, for a view or a file.
QString ConvergencePlotTitle();
void BuildConvergenceChart(QChart& chart, const ProfileOptions& options, const ConvergenceResult& result);

// Writes the chart to options.plotFile at options.plotSize, as WritePlot does.
bool WriteConvergencePlot(const ProfileOptions& options, const ConvergenceResult& result, QString& error);

}  // namespace trazemo::profile

#pragma once
// The convergence mode as a chart: on log–log axes, how far the helix sum at
// each angle step lies from the sum at the finest step and from the exact
// current sheet, component by component.

#include <QString>

#include "profile/step_sweep.h"

namespace trazemo::profile {

// Writes the chart to options.plotFile at options.plotSize, as WritePlot does.
bool WriteConvergencePlot(const ProfileOptions& options, const ConvergenceResult& result, QString& error);

}  // namespace trazemo::profile

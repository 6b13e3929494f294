#pragma once
// The profile as a chart: Br, Bz and |B| against the swept coordinate, and
// along the axis at Ro = 0 the ideal solenoid's field for comparison.

#include <QString>
#include <vector>

#include "profile/profile_options.h"
#include "profile/profile_run.h"

namespace trazemo::profile {

// The winding's data, the step and the fixed coordinate, in the window's words:
// the line under each chart's title.
QString PlotSubtitle(const ProfileOptions& options);

// Writes the chart to options.plotFile (SVG or PNG by its ending) at
// options.plotSize. Needs a QApplication. On failure returns false with the
// reason in `error`.
bool WritePlot(const ProfileOptions& options, const std::vector<PointResult>& points, QString& error);

}  // namespace trazemo::profile

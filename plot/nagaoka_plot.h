#pragma once
// Nagaoka's coefficient K of the current sheet against its shape 2a/l, on
// logarithmic axes, with the relative errors of the approximations that the
// inductance table sets beside it (Lundin, Wheeler, the long solenoid's K = 1)
// on a second axis, and the winding at hand marked on the curve.

#include <QString>

#include "models/nagaoka_curve.h"
#include "plot/profile_plot.h"

class QChart;

namespace trazemo::plot {

// The chart's title, and the whole chart built on an empty chart for a view
// or a file, from the curve around the winding's shape (NagaokaCurveAround).
QString NagaokaPlotTitle();
void BuildNagaokaChart(QChart& chart, const models::NagaokaCurve& curve, char separator);

// Needs a QApplication. On failure returns false with the reason in `error`.
bool WriteNagaokaPlot(const models::NagaokaCurve& curve, const PictureFile& picture, QString& error);

}  // namespace trazemo::plot

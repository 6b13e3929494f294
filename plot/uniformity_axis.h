#pragma once
// A coil system's deviation of |B| from its centre (models/uniformity.h) drawn
// on a profile's chart: a curve on a second axis at the right, titled
// "Desviación (%)" (short enough for a low chart; the legend says of what),
// within ±100 %.

#include <vector>

#include "models/uniformity.h"

class QChart;

namespace trazemo::plot {

// Nothing when there is no deviation to draw.
void AddUniformityAxis(QChart& chart, const std::vector<models::Deviation>& deviations, char separator);

}  // namespace trazemo::plot

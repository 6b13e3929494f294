#pragma once
// How uniform a coil system's field is along the profile's line: the sheet's
// |B| at each point as its deviation from |B| at the system's centre
// (Zo = Ro = 0), 100·(|B| − |B₀|)/|B₀| in %, drawn on a second axis at the
// right of the profile's chart.

#include <QPointF>
#include <optional>
#include <vector>

#include "models/field_request.h"
#include "models/field_run.h"
#include "plot/measured_plot.h"

class QChart;

namespace trazemo::explorer {

// The deviation at each point with a value, along the line's swept
// coordinate; nothing at all when |B₀| is 0 (an anti-Helmholtz pair) or has none.
std::vector<QPointF> UniformityPoints(const models::FieldRequest& line, const std::vector<models::FieldPoint>& points,
                                      const std::optional<double>& centre);

// The same along a measured profile's line, at the file's places, from the
// centre of the system compared (its middle at the comparison's offset);
// nothing for the single winding.
std::vector<QPointF> MeasuredUniformityPoints(const plot::MeasuredPlotData& data);

// The curve and its axis on the right, within ±100 %, titled "Desviación (%)"
// (short enough for a low chart; the legend says of what).
void AddUniformityAxis(QChart& chart, const std::vector<QPointF>& points, char separator);

}  // namespace trazemo::explorer

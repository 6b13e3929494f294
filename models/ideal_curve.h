#pragma once
// The ideal solenoid's on-axis field as a curve beside a line of points along
// the axis: the textbook formula that a chart of the summed helix is compared
// with, sampled finer than the points so that it runs smooth between them.

#include <vector>

#include "models/point_set.h"
#include "models/winding.h"

namespace trazemo::models {

struct AxisCurvePoint {
    double zoCm = 0;
    double bz = 0;  // T
};

// The formula's Bz (IdealAt) at max(400, the line's count) points evenly from
// the line's first Zo to its last; none unless the line runs along Zo on the
// axis (Ro = 0). A point where the formula has no finite value is left out.
std::vector<AxisCurvePoint> IdealAxisCurve(const Winding& winding, const PointSet& line);

}  // namespace trazemo::models

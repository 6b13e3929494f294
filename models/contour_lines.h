#pragma once
// Contour lines of a sampled function (marching squares), joined into
// polylines: each one either closes on itself or runs from the grid's border
// to its border (or to a cell with a NaN corner, where no line is drawn).
// A cell whose corners alternate around it takes the side its centre's mean
// value lies on, so two lines never cross and none is cut short.

#include <vector>

#include "models/plane_point.h"
#include "models/scalar_grid.h"

namespace trazemo::models {

struct ContourLine {
    std::vector<PlanePoint> points;  // in the grid's coordinates; a closed line repeats its first point at the end
    bool closed = false;
};

// The lines where the grid's values equal `level`. A node counts as above the
// level when its value is >= level.
std::vector<ContourLine> ContourLines(const ScalarGrid& grid, double level);

}  // namespace trazemo::models

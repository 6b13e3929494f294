#pragma once
// The sheet's flux function ψ = ρ·A_φ over a rectangle of the R–Z plane: its
// contours are the field lines, and equal steps of ψ put the lines as close
// as the field is strong. ψ is even in ρ, so a negative (signed) R is the
// mirror point across the axis.

#include <vector>

#include "profile/field_grid.h"

namespace trazemo::profile {

struct ScalarGrid {
    double rFrom = 0, rTo = 0;  // cm, columns
    double zFrom = 0, zTo = 0;  // cm, rows
    int columns = 0, rows = 0;  // >= 2 each
    std::vector<double> values;  // row by row; NaN where there is none

    double R(int column) const { return rFrom + (rTo - rFrom) * column / (columns - 1); }
    double Z(int row) const { return zFrom + (zTo - zFrom) * row / (rows - 1); }
    double At(int row, int column) const { return values[std::size_t(row) * columns + column]; }
};

// ψ in T·m² at columns × rows points spanning the rectangle, on every core.
ScalarGrid SheetFluxGrid(const Winding& winding, double rFrom, double rTo, int columns, double zFrom, double zTo,
                         int rows, int threads = 0);

}  // namespace trazemo::profile

#include "profile/flux_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include "compute/current_sheet.h"
#include "compute/current_sheet_batch.h"
#include "compute/errors.h"
#include "compute/field_inputs.h"

namespace trazemo::profile {

ScalarGrid SheetFluxGrid(const Winding& winding, double rFrom, double rTo, int columns, double zFrom, double zTo,
                         int rows, int threads) {
    ScalarGrid grid{rFrom, rTo, zFrom, zTo, columns, rows, {}};
    std::vector<SheetPoint> points;
    points.reserve(std::size_t(columns) * rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            points.push_back({Metres(std::abs(grid.R(column))), Metres(grid.Z(row))});
    const CurrentSheet sheet =
        SheetOfWinding(winding.turns, winding.current, Metres(winding.radiusCm), Metres(winding.lengthCm));
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    grid.values.assign(points.size(), std::numeric_limits<double>::quiet_NaN());
    try {
        const std::vector<SheetPotential> potentials = CurrentSheetPotentialBatch(sheet, points, threads);
        for (std::size_t i = 0; i < potentials.size(); ++i) grid.values[i] = potentials[i].psi;
    } catch (const Error&) {
        // An overflow (a gigantic sheet): no field lines rather than none of the map.
    }
    return grid;
}

}  // namespace trazemo::profile

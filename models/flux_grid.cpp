#include "models/flux_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stop_token>

#include "models/coil_field.h"
#include "models/parallel.h"

namespace trazemo::models {

ScalarGrid FluxGrid(const CoilSystem& system, const PlaneRegion& region) {
    ScalarGrid grid{region.rFrom, region.rTo, region.zFrom, region.zTo, region.columns, region.rows, {}};
    const bool oneSolenoid = system.coils.size() == 1 && system.coils.front().kind == CoilKind::Solenoid;
    if (oneSolenoid && SheetProblemOf(system)) {
        grid.values.assign(std::size_t(grid.columns) * grid.rows, std::numeric_limits<double>::quiet_NaN());
        return grid;
    }
    grid.values.resize(std::size_t(grid.columns) * grid.rows);
    using Row = std::vector<double>;
    // A row at a time, on every core.
    ForEachInOrder<Row>(
        grid.rows, std::stop_token{},
        [&](std::int64_t row) {
            Row psi(std::size_t(grid.columns));
            for (int column = 0; column < grid.columns; ++column) {
                const Component c = PsiOf(system, PlanePoint{.rhoCm = grid.R(column), .zCm = grid.Z(int(row))});
                psi[std::size_t(column)] = c.value.value_or(std::numeric_limits<double>::quiet_NaN());
            }
            return psi;
        },
        [&](std::int64_t row, const Row& psi) {
            std::copy(psi.begin(), psi.end(), grid.values.begin() + row * grid.columns);
        });
    // A solenoid's ψ has a value everywhere but beyond the double range:
    // none anywhere rather than lines that end in the void.
    if (oneSolenoid && std::any_of(grid.values.begin(), grid.values.end(), [](double v) { return std::isnan(v); }))
        std::fill(grid.values.begin(), grid.values.end(), std::numeric_limits<double>::quiet_NaN());
    return grid;
}

ScalarGrid FluxGrid(const Winding& winding, const PlaneRegion& region) { return FluxGrid(SystemOf(winding), region); }

}  // namespace trazemo::models

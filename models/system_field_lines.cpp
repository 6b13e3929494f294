#include "models/system_field_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "models/coil_field.h"
#include "models/parallel.h"

namespace trazemo::models {

ScalarGrid SystemFluxGrid(const CoilSystem& system, const PlaneRegion& region) {
    ScalarGrid grid{region.rFrom, region.rTo, region.zFrom, region.zTo, region.columns, region.rows, {}};
    grid.values.resize(std::size_t(grid.columns) * grid.rows);
    using Row = std::vector<double>;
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
    return grid;
}

std::vector<ContourLine> SystemFieldLines(const CoilSystem& system, const PlaneRegion& region, int tubes) {
    std::vector<ContourLine> lines;
    if (tubes < 1) return lines;
    double highest = 0, lowest = 0;
    for (const Coil& coil : system.coils) {
        const Component psi = PsiThrough(system, coil);
        if (!psi.value) continue;
        highest = std::max(highest, *psi.value);
        lowest = std::min(lowest, *psi.value);
    }
    const ScalarGrid psi = SystemFluxGrid(system, region);
    for (const double end : {highest, lowest}) {
        if (end == 0) continue;
        for (int k = 0; k < tubes; ++k) {
            std::vector<ContourLine> level = ContourLines(psi, end * (k + 0.5) / tubes);
            if (level.size() > std::size_t(kMostPiecesPerLevel)) continue;
            for (ContourLine& line : level) lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<FieldArrow> SystemFieldLineArrows(const CoilSystem& system, const std::vector<ContourLine>& lines) {
    std::vector<FieldArrow> arrows;
    for (const ContourLine& line : lines) {
        if (line.points.size() < 2) continue;
        std::vector<double> length{0};
        for (std::size_t i = 1; i < line.points.size(); ++i)
            length.push_back(length.back() + std::hypot(line.points[i].rhoCm - line.points[i - 1].rhoCm,
                                                        line.points[i].zCm - line.points[i - 1].zCm));
        // Half-way along, or near there where the field has no direction.
        for (const double fraction : {0.5, 0.35, 0.65, 0.2, 0.8}) {
            const std::size_t i =
                std::lower_bound(length.begin(), length.end(), fraction * length.back()) - length.begin();
            const PlanePoint& p = line.points[std::min(i, line.points.size() - 1)];
            const Field f = SheetFieldOf(system, p);
            if (!f.br.value || !f.bz.value) continue;
            // Br points away from the axis: on the picture's left (R < 0) that is towards −R.
            const double alongR = p.rhoCm < 0 ? -*f.br.value : *f.br.value, size = std::hypot(alongR, *f.bz.value);
            if (!(size > 0)) continue;
            arrows.push_back({p, alongR / size, *f.bz.value / size});
            break;
        }
    }
    return arrows;
}

}  // namespace trazemo::models

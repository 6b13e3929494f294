#include "models/field_lines.h"

#include <algorithm>
#include <cmath>

#include <optional>
#include <utility>

#include "compute/current_sheet.h"
#include "models/coil_field.h"
#include "models/flux_grid.h"
#include "models/sizes_in_cm.h"

namespace trazemo::models {

namespace {

// The lines of ψ at the middles of `tubes` equal steps from 0 to each end of
// the flux that is not 0, the largest first.
std::vector<ContourLine> LinesOfLevels(const ScalarGrid& psi, double highest, double lowest, int tubes) {
    std::vector<ContourLine> lines;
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

// The largest flux through a coil of the system, and the smallest (each 0
// when no coil's is of that sign).
std::pair<double, double> FluxEnds(const CoilSystem& system) {
    double highest = 0, lowest = 0;
    for (const Coil& coil : system.coils) {
        const Component psi = PsiThrough(system, coil);
        if (!psi.value) continue;
        highest = std::max(highest, *psi.value);
        lowest = std::min(lowest, *psi.value);
    }
    return {highest, lowest};
}

// The sheet model's direction at a point of a line, when the field there has one.
std::optional<FieldArrow> ArrowAt(const CoilSystem& system, const PlanePoint& at) {
    const Field f = SheetFieldOf(system, at);
    if (!f.br.value || !f.bz.value) return std::nullopt;
    // Br points away from the axis: on the picture's left (R < 0) that is towards −R.
    const double alongR = RadialAlongSignedAxis(*f.br.value, at.rhoCm), size = std::hypot(alongR, *f.bz.value);
    if (!(size > 0)) return std::nullopt;
    return FieldArrow{at, alongR / size, *f.bz.value / size};
}

// An arrow half-way along the line, or near there, at the first point `takes`
// lets it go; none when there is no such point.
template <typename Takes>
std::optional<FieldArrow> HalfWayArrow(const CoilSystem& system, const ContourLine& line, const Takes& takes) {
    std::vector<double> length{0};
    for (std::size_t i = 1; i < line.points.size(); ++i)
        length.push_back(length.back() + std::hypot(line.points[i].rhoCm - line.points[i - 1].rhoCm,
                                                    line.points[i].zCm - line.points[i - 1].zCm));
    for (const double fraction : {0.5, 0.35, 0.65, 0.2, 0.8}) {
        const std::size_t i =
            std::lower_bound(length.begin(), length.end(), fraction * length.back()) - length.begin();
        const PlanePoint& p = line.points[std::min(i, line.points.size() - 1)];
        if (!takes(p)) continue;
        if (const std::optional<FieldArrow> arrow = ArrowAt(system, p)) return arrow;
    }
    return std::nullopt;
}

// A single solenoid: the winding's lines, from the axis to its sheet on both
// sides of it.
bool IsOneSolenoid(const CoilSystem& system) {
    return system.coils.size() == 1 && system.coils.front().kind == CoilKind::Solenoid;
}

std::vector<ContourLine> SolenoidLines(const CoilSystem& solenoid, const PlaneRegion& region, int tubes) {
    if (SheetProblemOf(solenoid)) return {};
    // ψ is largest on the sheet at its middle: all the flux inside passes there.
    const Component through = PsiThrough(solenoid, solenoid.coils.front());
    if (!through.value) return {};
    const double psiMax = *through.value;
    ScalarGrid psi = FluxGrid(solenoid, region);
    // ψ lies between 0 on the axis and its value on the sheet's middle; far
    // from a very thin coil its formula loses every digit to cancellation
    // and scatters around: those values draw no line.
    for (double& value : psi.values)
        if (!(value / psiMax >= -kFluxSlack && value / psiMax <= 1 + kFluxSlack)) value = std::nan("");
    return LinesOfLevels(psi, std::max(psiMax, 0.0), std::min(psiMax, 0.0), tubes);
}

// A single solenoid's arrows: where a line crosses its middle plane (up
// inside, down outside), else half-way along the line clear of the sheet,
// where the field turns sharply.
std::vector<FieldArrow> SolenoidArrows(const CoilSystem& solenoid, const std::vector<ContourLine>& lines) {
    std::vector<FieldArrow> arrows;
    if (SheetProblemOf(solenoid)) return arrows;
    const CoilCm cm = InCentimetres(solenoid.coils.front());
    for (const ContourLine& line : lines) {
        bool placed = false;
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const PlanePoint &a = line.points[i - 1], &b = line.points[i];
            const double za = a.zCm - cm.centre, zb = b.zCm - cm.centre;
            if ((za < 0) == (zb < 0)) continue;
            const double t = za / (za - zb);
            const std::optional<FieldArrow> arrow =
                ArrowAt(solenoid, {.rhoCm = a.rhoCm + t * (b.rhoCm - a.rhoCm), .zCm = a.zCm + t * (b.zCm - a.zCm)});
            if (arrow) arrows.push_back(*arrow);
            placed |= bool(arrow);
        }
        if (placed) continue;
        const auto clear = [&](const PlanePoint& p) {
            return std::abs(std::abs(p.rhoCm) - cm.radius) >= 0.05 * cm.radius;
        };
        if (const std::optional<FieldArrow> arrow = HalfWayArrow(solenoid, line, clear)) arrows.push_back(*arrow);
    }
    return arrows;
}

}  // namespace

std::vector<ContourLine> FieldLines(const CoilSystem& system, const PlaneRegion& region, int tubes) {
    if (tubes < 1) return {};
    if (IsOneSolenoid(system)) return SolenoidLines(system, region, tubes);
    const auto [highest, lowest] = FluxEnds(system);
    return LinesOfLevels(FluxGrid(system, region), highest, lowest, tubes);
}

std::vector<ContourLine> FieldLines(const Winding& winding, const PlaneRegion& region, int tubes) {
    return FieldLines(SystemOf(winding), region, tubes);
}

std::vector<FieldArrow> FieldLineArrows(const CoilSystem& system, const std::vector<ContourLine>& lines) {
    if (IsOneSolenoid(system)) return SolenoidArrows(system, lines);
    std::vector<FieldArrow> arrows;
    for (const ContourLine& line : lines) {
        if (line.points.size() < 2) continue;
        if (const std::optional<FieldArrow> arrow = HalfWayArrow(system, line, [](const PlanePoint&) { return true; }))
            arrows.push_back(*arrow);
    }
    return arrows;
}

std::vector<FieldArrow> FieldLineArrows(const Winding& winding, const std::vector<ContourLine>& lines) {
    return FieldLineArrows(SystemOf(winding), lines);
}

std::vector<ContourLine> UniformityLines(const FieldMap& map, double percent) {
    if (!map.centre || !map.centre->b.value || !(*map.centre->b.value > 0) || !(percent > 0)) return {};
    const double centre = *map.centre->b.value;
    const PointSet& g = map.grid;
    const int rows = g.Rows(), columns = g.Columns();
    const double band = percent / 100;
    // How far |B| is from the centre's value, as a fraction of it.
    ScalarGrid deviation{g.ro.from, g.ro.to, g.zo.from, g.zo.to, columns, rows, {}};
    deviation.values.reserve(map.fields.size());
    for (const Field& field : map.fields)
        deviation.values.push_back(field.b.value ? std::abs(*field.b.value / centre - 1) : std::nan(""));
    // Only the region around the centre: the slivers near the winding's ends,
    // where the field also passes through these values, are left out.
    auto nearest = [](const Axis& axis, double value) {
        return int(std::lround(std::clamp((value - axis.from) / (axis.to - axis.from), 0.0, 1.0) * (axis.count - 1)));
    };
    const int startRow = nearest(g.zo, 0), startColumn = nearest(g.ro, 0);
    std::vector<char> reached(deviation.values.size(), 0);
    std::vector<int> pending;
    const auto index = [columns](int row, int column) { return row * columns + column; };
    if (deviation.At(startRow, startColumn) <= band) {
        reached[index(startRow, startColumn)] = 1;
        pending.push_back(index(startRow, startColumn));
    }
    while (!pending.empty()) {
        const int i = pending.back();
        pending.pop_back();
        const int row = i / columns, column = i % columns;
        const int next[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[0] >= rows || n[1] < 0 || n[1] >= columns) continue;
            const int j = index(n[0], n[1]);
            if (!reached[j] && deviation.values[j] <= band) {
                reached[j] = 1;
                pending.push_back(j);
            }
        }
    }
    for (std::size_t i = 0; i < reached.size(); ++i)
        if (!reached[i] && deviation.values[i] <= band) deviation.values[i] = 2 * band;
    return ContourLines(deviation, band);
}

}  // namespace trazemo::models

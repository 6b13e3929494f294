#include "models/uniformity.h"

#include <cmath>
#include <optional>
#include <utility>

#include "models/coil_field.h"

namespace trazemo::models {

namespace {

// |B| at places along a line as its deviation from |B₀|.
std::vector<Deviation> From(const std::vector<std::pair<double, std::optional<double>>>& along,
                            const std::optional<double>& centre) {
    std::vector<Deviation> deviations;
    if (!centre || !(std::fabs(*centre) > 0) || !std::isfinite(*centre)) return deviations;
    for (const auto& [place, b] : along) {
        if (!b) continue;
        const double percent = 100 * (*b - *centre) / *centre;
        if (std::isfinite(percent)) deviations.push_back({place, percent});
    }
    return deviations;
}

}  // namespace

std::vector<Deviation> DeviationsAlong(const FieldRequest& line, const std::vector<FieldPoint>& points) {
    std::vector<std::pair<double, std::optional<double>>> along;
    for (const FieldPoint& point : points)
        along.emplace_back(line.points.zo.swept ? point.at.zCm : point.at.rhoCm, point.sheet.b.value);
    return From(along, SheetFieldOf(line.system, {}).b.value);
}

std::vector<Deviation> DeviationsAlong(const MeasuredLine& line, const Comparison& comparison,
                                       const std::vector<FieldPoint>& curve) {
    const double offset = comparison.adjustment.offsetCm;
    std::vector<std::pair<double, std::optional<double>>> along;
    for (const FieldPoint& point : curve)
        along.emplace_back(line.Along(point.at),
                           SheetFieldOf(comparison.system, {.rhoCm = point.at.rhoCm, .zCm = point.at.zCm - offset}).b.value);
    return From(along, SheetFieldOf(comparison.system, {}).b.value);
}

}  // namespace trazemo::models

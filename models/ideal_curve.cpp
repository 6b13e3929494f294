/*
 * Samples IdealAt along the line's own Zo limits, so the curve starts and ends with the points it
 * is drawn beside.
 */
#include "models/ideal_curve.h"

#include <algorithm>

#include "models/model_field.h"

namespace trazemo::models {

std::vector<AxisCurvePoint> IdealAxisCurve(const Winding& winding, const PointSet& line) {
    std::vector<AxisCurvePoint> curve;
    if (!line.zo.swept || line.ro.swept || line.ro.from != 0) return curve;
    const Axis fine = Axis::Range(line.zo.from, line.zo.to, std::max(400, line.zo.count));
    curve.reserve(std::size_t(fine.count));
    for (int i = 0; i < fine.count; ++i) {
        const double zo = fine.Value(i);
        // A position without a value is skipped, so the curve can hold fewer points than
        // fine.count.
        if (const std::optional<double> bz = IdealAt(winding, PlanePoint{.zCm = zo}).bz.value) curve.push_back({zo, *bz});
    }
    return curve;
}

}  // namespace trazemo::models

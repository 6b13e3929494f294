/*
 * Turns a lab's table into what is drawn beside its points. LineOf finds the coordinate that
 * varies, MeasuredCurve samples the models along it through AdjustedFields, and
 * FieldsWithBackground lifts fields already computed at the points by the same background.
 */
#include "models/measured_curve.h"

#include <algorithm>
#include <cmath>

namespace trazemo::models {

// Coordinates are compared exactly. Points (Zo 0, Ro 1) and (Zo 0, Ro 2) share Zo only, so the
// line runs along Ro from 1 to 2, fixed at Zo 0. An empty table passes both tests without touching
// front() and keeps from = INFINITY, to = -INFINITY.
MeasuredLine LineOf(const MeasurementTable& table) {
    const auto& points = table.points;
    auto same = [&](auto coordinate) {
        return std::all_of(points.begin(), points.end(),
                           [&](const Measurement& m) { return coordinate(m) == coordinate(points.front()); });
    };
    auto zo = [](const Measurement& m) { return m.at.zCm; };
    auto ro = [](const Measurement& m) { return m.at.rhoCm; };
    MeasuredLine line;
    line.alongZo = !(same(zo) && !same(ro));
    line.fixed = line.alongZo ? same(ro) : same(zo);
    line.fixedValue = points.empty() ? 0 : line.alongZo ? points.front().at.rhoCm : points.front().at.zCm;
    line.from = INFINITY;
    line.to = -INFINITY;
    for (const Measurement& m : points) {
        line.from = std::min(line.from, line.Along(m.at));
        line.to = std::max(line.to, line.Along(m.at));
    }
    return line;
}

Outcome<std::vector<FieldPoint>> MeasuredCurve(const MeasurementTable& table, const Comparison& comparison, int count,
                                               const std::stop_token& stop) {
    using Curve = Outcome<std::vector<FieldPoint>>;
    std::vector<FieldPoint> curve;
    const MeasuredLine line = LineOf(table);
    // A single point or an empty table has no extent, and this too is a finished, empty curve, not
    // a failure.
    if (!line.fixed || !(line.from < line.to)) return Curve::Finished(std::move(curve));
    const Axis along = Axis::Range(line.from, line.to, count);
    curve.reserve(std::size_t(count));
    const Outcome<> computed = AdjustedFields(
        comparison, table.quantity, count,
        [&](std::int64_t i) {
            const double x = along.Value(int(i));
            return line.alongZo ? PlanePoint{.rhoCm = line.fixedValue, .zCm = x}
                                : PlanePoint{.rhoCm = x, .zCm = line.fixedValue};
        },
        stop, [&](std::int64_t, const FieldPoint& point) { curve.push_back(point); });
    // Points gathered before a stop or failure are dropped with the local curve.
    if (!computed.IsFinished()) return computed.Forward<std::vector<FieldPoint>>();
    return Curve::Finished(std::move(curve));
}

// The offset is not applied here: the compared fields were already evaluated at Zo − offset.
std::vector<FieldPoint> FieldsWithBackground(const std::vector<ComparedPoint>& points, MeasuredQuantity quantity,
                                             const Adjustment& adjustment) {
    std::vector<FieldPoint> fields;
    fields.reserve(points.size());
    for (const ComparedPoint& point : points)
        fields.push_back(WithBackground(point.fields, quantity, adjustment.backgroundMilliTesla));
    return fields;
}

}  // namespace trazemo::models

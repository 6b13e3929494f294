#include "models/measurement_compare.h"

#include <utility>

#include "compute/extended.h"

namespace trazemo::models {

namespace {

// The value plus the background in mT, computed in extended precision.
Component WithBackground(const Component& component, double backgroundMilliTesla) {
    if (!component.value || backgroundMilliTesla == 0) return component;
    return Component::Finite(double(Extended(*component.value) + Extended(backgroundMilliTesla) / 1000));
}

}  // namespace

FieldPoint WithBackground(const FieldPoint& point, MeasuredQuantity quantity, double backgroundMilliTesla) {
    FieldPoint adjusted = point;
    for (Field* f : {&adjusted.helix, &adjusted.sheet, &adjusted.ideal}) {
        Component& c = QuantityIn(*f, quantity);
        c = WithBackground(c, backgroundMilliTesla);
    }
    return adjusted;
}

const Component& QuantityIn(const Field& field, MeasuredQuantity quantity) {
    switch (quantity) {
    case MeasuredQuantity::Br: return field.br;
    case MeasuredQuantity::B: return field.b;
    case MeasuredQuantity::Bz: break;
    }
    return field.bz;
}

Component& QuantityIn(Field& field, MeasuredQuantity quantity) {
    return const_cast<Component&>(QuantityIn(std::as_const(field), quantity));
}

Comparison ComparisonOf(const Winding& winding, ModelSet models, const Adjustment& adjustment) {
    return Comparison{SystemOf(winding), models, adjustment, winding.step, winding};
}

Outcome<> AdjustedFields(const Comparison& comparison, MeasuredQuantity quantity, std::int64_t count,
                         const PointAt& pointAt, const std::stop_token& stop,
                         const std::function<void(std::int64_t index, const FieldPoint& point)>& deliver) {
    const double offset = comparison.adjustment.offsetCm;
    const double background = comparison.adjustment.backgroundMilliTesla;
    return ComputeFieldsAt(
        comparison.system, comparison.helixStep, comparison.models, count,
        [&](std::int64_t i) {
            const PlanePoint at = pointAt(i);
            return PlanePoint{.rhoCm = at.rhoCm, .zCm = at.zCm - offset};
        },
        stop,
        [&](std::int64_t i, const FieldPoint& field) {
            FieldPoint point = WithBackground(field, quantity, background);
            point.at.zCm = pointAt(i).zCm;
            deliver(i, point);
        });
}

namespace {

// The models' own fields at the points: the background only in the residual.
Outcome<> ModelFields(const Comparison& comparison, const MeasurementTable& table, const std::stop_token& stop,
                      const std::function<void(std::int64_t index, const FieldPoint& point)>& deliver) {
    const std::vector<Measurement>& points = table.points;
    const double offset = comparison.adjustment.offsetCm;
    return ComputeFieldsAt(
        comparison.system, comparison.helixStep, comparison.models,
        std::int64_t(points.size()),
        [&](std::int64_t i) {
            const PlanePoint& at = points[std::size_t(i)].at;
            return PlanePoint{.rhoCm = at.rhoCm, .zCm = at.zCm - offset};
        },
        stop, [&](std::int64_t i, const FieldPoint& field) {
            FieldPoint point = field;
            point.at.zCm = points[std::size_t(i)].at.zCm;
            deliver(i, point);
        });
}

}  // namespace

Outcome<> CompareWithMeasurements(const MeasurementTable& table, const Comparison& comparison,
                                  const std::stop_token& stop,
                                  const std::function<void(std::int64_t index, const ComparedPoint& point)>& deliver) {
    const std::vector<Measurement>& points = table.points;
    const Model first = comparison.models.First().value_or(Model::Sheet);
    return ModelFields(
        comparison, table, stop,
        [&](std::int64_t i, const FieldPoint& field) {
            ComparedPoint point;
            point.measured = &points[std::size_t(i)];
            point.fields = field;
            const Component model = WithBackground(QuantityIn(field.Of(first), table.quantity),
                                                   comparison.adjustment.backgroundMilliTesla);
            point.residual =
                model.value ? Component::Finite(
                                  double((Extended(point.measured->milliTesla) - Extended(*model.value) * 1000) / 1000))
                            : Component::Missing(model.reason);
            deliver(i, point);
        });
}

}  // namespace trazemo::models

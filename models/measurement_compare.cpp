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

bool AdjustedFields(const Comparison& comparison, MeasuredQuantity quantity, std::int64_t count, const PointAt& pointAt,
                    const std::stop_token& stop,
                    const std::function<void(std::int64_t index, const FieldPoint& point)>& deliver) {
    const double offset = comparison.adjustment.offsetCm;
    const double background = comparison.adjustment.backgroundMilliTesla;
    return ComputeFieldsAt(
        comparison.winding, comparison.system ? &*comparison.system : nullptr, comparison.models, count,
        [&](std::int64_t i) {
            const auto [zoCm, roCm] = pointAt(i);
            return std::pair(zoCm - offset, roCm);
        },
        stop,
        [&](std::int64_t i, const FieldPoint& field) {
            FieldPoint point = field;
            point.zoCm = pointAt(i).first;
            for (Field* f : {&point.helix, &point.sheet, &point.ideal}) {
                Component& c = QuantityIn(*f, quantity);
                c = WithBackground(c, background);
            }
            deliver(i, point);
        });
}

bool CompareWithMeasurements(const MeasurementTable& table, const Comparison& comparison, const std::stop_token& stop,
                             const std::function<void(std::int64_t index, const ComparedPoint& point)>& deliver) {
    const std::vector<Measurement>& points = table.points;
    const Model first = comparison.models.First().value_or(Model::Sheet);
    return AdjustedFields(
        comparison, table.quantity, std::int64_t(points.size()),
        [&](std::int64_t i) { return std::pair(points[std::size_t(i)].zoCm, points[std::size_t(i)].roCm); }, stop,
        [&](std::int64_t i, const FieldPoint& field) {
            ComparedPoint point;
            point.measured = &points[std::size_t(i)];
            point.fields = field;
            const Component& model = QuantityIn(point.fields.Of(first), table.quantity);
            point.residual =
                model.value ? Component::Finite(
                                  double((Extended(point.measured->milliTesla) - Extended(*model.value) * 1000) / 1000))
                            : Component::Missing(model.reason);
            deliver(i, point);
        });
}

}  // namespace trazemo::models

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

bool CompareWithMeasurements(const MeasurementTable& table, const Comparison& comparison, const std::stop_token& stop,
                             const std::function<void(std::int64_t index, const ComparedPoint& point)>& deliver) {
    const std::vector<Measurement>& points = table.points;
    const double offset = comparison.adjustment.offsetCm;
    const double background = comparison.adjustment.backgroundMilliTesla;
    const Model first = comparison.models.First().value_or(Model::Sheet);
    return ComputeFieldsAt(
        comparison.winding, comparison.models, std::int64_t(points.size()),
        [&](std::int64_t i) { return std::pair(points[std::size_t(i)].zoCm - offset, points[std::size_t(i)].roCm); },
        stop, [&](std::int64_t i, const FieldPoint& field) {
            ComparedPoint point;
            point.measured = &points[std::size_t(i)];
            point.fields = field;
            point.fields.zoCm = point.measured->zoCm;
            for (const Model model : kModels) {
                if (!comparison.models.Has(model)) continue;
                Field& f = model == Model::Helix  ? point.fields.helix
                           : model == Model::Sheet ? point.fields.sheet
                                                   : point.fields.ideal;
                Component& c = QuantityIn(f, table.quantity);
                c = WithBackground(c, background);
            }
            const Component& model = QuantityIn(point.fields.Of(first), table.quantity);
            point.residual = model.value ? Component::Finite(double(
                                               (Extended(point.measured->milliTesla) - Extended(*model.value) * 1000) /
                                               1000))
                                         : Component::Missing(model.reason);
            deliver(i, point);
        });
}

}  // namespace trazemo::models

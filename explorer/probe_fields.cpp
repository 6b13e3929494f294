#include "explorer/probe_fields.h"

#include <cmath>

#include <optional>

#include "models/field_request.h"
#include "models/field_run.h"
#include "models/model_field.h"

namespace trazemo::explorer {

models::Outcome<models::Field> HelixAt(const models::Winding& inputs, const PlanePoint& probe,
                                       const std::stop_token& stop) {
    models::SumControl control;
    control.threads = 0;
    control.stop = stop;
    const models::Outcome<models::HelixPoint> sum = models::HelixAt(inputs, probe, control);
    if (!sum.IsFinished()) return sum.Forward<models::Field>();
    return models::Outcome<models::Field>::Finished(sum.Value().field);
}

models::Outcome<models::Field> SystemFieldAt(const models::CoilSystem& system, double step, const PlanePoint& probe,
                                             models::Model model, const std::stop_token& stop) {
    const models::FieldRequest request{system, models::PointSet::Point(probe.zCm, probe.rhoCm),
                                       models::ModelSet::Only(model), step};
    std::optional<models::Field> field;
    const models::Outcome<> computed =
        models::ComputeFields(request, stop, [&](std::int64_t, const models::FieldPoint& point) { field = point.Of(model); });
    if (!computed.IsFinished()) return computed.Forward<models::Field>();
    return models::Outcome<models::Field>::Finished(*field);
}

PlanePoint RoundedProbe(const PlanePoint& point) {
    // +0.0 turns a rounded −0 into 0, which the field shows as "0".
    return PlanePoint{.rhoCm = std::round(point.rhoCm * 100) / 100 + 0.0,
                      .zCm = std::round(point.zCm * 100) / 100 + 0.0};
}

}  // namespace trazemo::explorer

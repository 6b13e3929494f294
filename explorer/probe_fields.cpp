#include "explorer/probe_fields.h"

#include <cmath>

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

PlanePoint RoundedProbe(const PlanePoint& point) {
    // +0.0 turns a rounded −0 into 0, which the field shows as "0".
    return PlanePoint{.rhoCm = std::round(point.rhoCm * 100) / 100 + 0.0,
                      .zCm = std::round(point.zCm * 100) / 100 + 0.0};
}

}  // namespace trazemo::explorer

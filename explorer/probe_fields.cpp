#include "explorer/probe_fields.h"

#include <cmath>

#include "models/model_field.h"

namespace trazemo::explorer {

models::Field SheetAt(const models::Winding& inputs, const ProbePoint& probe) {
    return models::SheetAt(inputs, probe.zoCm, probe.roCm);
}

models::Field IdealAt(const models::Winding& inputs, const ProbePoint& probe) {
    return models::IdealAt(inputs, probe.zoCm, probe.roCm);
}

models::Outcome<models::Field> HelixAt(const models::Winding& inputs, const ProbePoint& probe,
                                       const std::stop_token& stop) {
    models::SumControl control;
    control.threads = 0;
    control.stop = stop;
    const models::Outcome<models::HelixPoint> sum = models::HelixAt(inputs, probe.zoCm, probe.roCm, control);
    if (!sum.IsFinished()) return sum.Forward<models::Field>();
    return models::Outcome<models::Field>::Finished(sum.Value().field);
}

ProbePoint RoundedProbe(const ProbePoint& point) {
    // +0.0 turns a rounded −0 into 0, which the field shows as "0".
    return ProbePoint{std::round(point.zoCm * 100) / 100 + 0.0, std::round(point.roCm * 100) / 100 + 0.0};
}

}  // namespace trazemo::explorer

#include "explorer/probe_fields.h"

#include <cmath>

#include "models/model_field.h"
#include "models/stop.h"

namespace trazemo::explorer {

std::optional<models::Field> HelixAt(const models::Winding& inputs, const PlanePoint& probe,
                                     const std::stop_token& stop) {
    models::SumControl control;
    control.threads = 0;
    control.stop = stop;
    try {
        return models::HelixAt(inputs, probe, control).field;
    } catch (const models::Stopped&) {
        return std::nullopt;
    }
}

PlanePoint RoundedProbe(const PlanePoint& point) {
    // +0.0 turns a rounded −0 into 0, which the field shows as "0".
    return PlanePoint{.rhoCm = std::round(point.rhoCm * 100) / 100 + 0.0,
                      .zCm = std::round(point.zCm * 100) / 100 + 0.0};
}

}  // namespace trazemo::explorer

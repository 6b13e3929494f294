#pragma once
// The field at the probe by the three models, as trazemo-profile gives it for
// the same point with --models helix,sheet,ideal.

#include <stop_token>

#include "explorer/explorer_inputs.h"
#include "models/field.h"
#include "models/outcome.h"

namespace trazemo::explorer {

// The sheet's field at the probe, quick enough for every change.
models::Field SheetAt(const models::Winding& inputs, const ProbePoint& probe);
models::Field IdealAt(const models::Winding& inputs, const ProbePoint& probe);

// The helix sum on every core, until `stop` is requested (then stopped).
models::Outcome<models::Field> HelixAt(const models::Winding& inputs, const ProbePoint& probe,
                                       const std::stop_token& stop = {});

// A point picked on the map, to the hundredth of a cm that the probe's fields
// show: the same point as its text names.
ProbePoint RoundedProbe(const ProbePoint& point);

}  // namespace trazemo::explorer

#pragma once
// The helix at the probe, as trazemo-profile gives it for the same point with
// --models helix (the sheet and the formula are quick: model_field.h).

#include <stop_token>

#include "explorer/explorer_inputs.h"
#include "models/field.h"
#include "models/outcome.h"

namespace trazemo::explorer {

// The helix sum on every core, until `stop` is requested (then stopped).
models::Outcome<models::Field> HelixAt(const models::Winding& inputs, const PlanePoint& probe,
                                       const std::stop_token& stop = {});

// A point picked on the map, to the hundredth of a cm that the probe's fields
// show: the same point as its text names.
PlanePoint RoundedProbe(const PlanePoint& point);

}  // namespace trazemo::explorer

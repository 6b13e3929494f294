#pragma once
// The field at the probe by the three models, as trazemo-profile gives it for
// the same point with --models helix,sheet,ideal.

#include <functional>

#include "explorer/explorer_inputs.h"
#include "profile/models.h"

namespace trazemo::explorer {

struct ProbeFields {
    profile::ModelField helix, sheet, ideal;
};

// The sheet and the ideal formula: quick enough for every change.
ProbeFields SheetAndIdealAt(const ExplorerInputs& inputs, const ProbePoint& probe);

// The helix sum on every core; `onStep` is called as it steps, and an
// exception from it passes on.
profile::ModelField HelixAt(const ExplorerInputs& inputs, const ProbePoint& probe,
                            const std::function<void()>& onStep = nullptr);

// A point picked on the map, to the hundredth of a cm that the probe's fields
// show: the same point as its text names.
ProbePoint RoundedProbe(const ProbePoint& point);

}  // namespace trazemo::explorer

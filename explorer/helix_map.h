#pragma once
// The helix sum's map: every grid point one whole sum on one thread, the
// points spread over every core. It can be stopped at any time, also in the
// middle of the sums in hand, which a very fine step makes long.

#include <functional>

#include "explorer/explorer_inputs.h"
#include "profile/field_grid.h"

namespace trazemo::explorer {

// keepGoing(done, total) is called on the calling thread after each point;
// once it returns false the map ends and comes back incomplete.
profile::FieldMap ComputeHelixMap(const ExplorerInputs& inputs, const profile::FieldGrid& grid,
                                  const std::function<bool(long long done, long long total)>& keepGoing);

}  // namespace trazemo::explorer

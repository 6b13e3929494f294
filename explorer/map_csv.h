#pragma once
// A field map's points as CSV, row by row as the map holds them: zo_cm,ro_cm,
// then Bt, Br, Bz and |B| in mT with three decimals, or the reason a point has
// none in the first field's cell, as trazemo-profile writes its points.

#include <string>

#include "profile/field_grid.h"

namespace trazemo::explorer {

std::string MapCsv(const profile::FieldMap& map);

}  // namespace trazemo::explorer

#pragma once
// A coil system's inductances and forces as CSV, with '.' as the decimal
// point: quantity,coil,other,value,unit; a `self` line per coil (H), a
// `mutual` line per pair (H), `total` (H), `energy` (J) and a `force_z` line
// per coil (N, along +z). Coils are numbered from 1; a value that cannot be
// given is its reason in English. Each line ended by '\n'.

#include <string>

#include "models/coil_inductance.h"

namespace trazemo::models {

std::string CoilInductanceCsv(const SystemInductance& result, bool fullDigits);

}  // namespace trazemo::models

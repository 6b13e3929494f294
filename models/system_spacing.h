#pragma once
// A coil system's spacing, as a preset's `spacing` key means it: the distance
// between its outer coils' middles. A system has one when it is a pair of
// coils apart, or three with the middle one halfway between the other two
// (the Maxwell coil); its coils' distances from the system's middle then scale
// together to another spacing, keeping the system's symmetry.

#include <optional>

#include "models/coil.h"

namespace trazemo::models {

// The spacing in metres; nothing when the system has none.
std::optional<double> SpacingOf(const CoilSystem& system);

// The system with its coils moved to `spacing` (m, above 0), its middle kept.
// The system must have a spacing.
CoilSystem Spaced(CoilSystem system, double spacing);

}  // namespace trazemo::models

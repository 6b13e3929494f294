#pragma once
// The field lines of a coil system over the map, in cm: contours of the
// system's ψ = ρ·A_φ (coil_field.h) at equal steps of flux, on each side of
// ψ = 0 when the coils' currents oppose (an anti-Helmholtz pair's flux turns
// over at its middle plane), with their arrowheads.

#include <vector>

#include "models/coil.h"
#include "models/field_lines.h"

namespace trazemo::models {

// ψ in T·m² over the region, on every core; NaN where ψ has no value (on a
// loop's wire).
ScalarGrid SystemFluxGrid(const CoilSystem& system, const PlaneRegion& region);

// The levels are the middles of `tubes` equal steps from 0 to the largest
// flux through a coil at its middle (each sign on its own), so that a
// coil's field lines keep their spacing however near the map comes to its
// wires. As for the winding, a level that breaks into more than
// kMostPiecesPerLevel pieces is left out.
std::vector<ContourLine> SystemFieldLines(const CoilSystem& system, const PlaneRegion& region, int tubes);

// An arrowhead half-way along each line, in the direction of the system's
// sheet field there.
std::vector<FieldArrow> SystemFieldLineArrows(const CoilSystem& system, const std::vector<ContourLine>& lines);

}  // namespace trazemo::models

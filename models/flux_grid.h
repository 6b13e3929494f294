#pragma once
// The flux function ψ = ρ·A_φ of a coil system over a rectangle of the R–Z
// plane: its contours are the field lines, and equal steps of ψ put the
// lines as close as the field is strong. ψ is even in ρ, so a negative
// (signed) R is the mirror point across the axis.

#include "models/coil.h"
#include "models/scalar_grid.h"
#include "models/winding.h"

namespace trazemo::models {

// A rectangle of the plane (cm) sampled at columns × rows points, its corners included.
struct PlaneRegion {
    double rFrom = 0, rTo = 0;
    double zFrom = 0, zTo = 0;
    int columns = 2, rows = 2;
};

// ψ in T·m² over the region (PsiOf), on every core; NaN where ψ has no
// value (on a loop's wire, beyond the double range). A single solenoid's is
// NaN everywhere when its sheet cannot be built or its ψ is beyond the
// double range anywhere (no lines rather than lines that end in the void).
ScalarGrid FluxGrid(const CoilSystem& system, const PlaneRegion& region);

// The winding's: the grid of its solenoid (SystemOf).
ScalarGrid FluxGrid(const Winding& winding, const PlaneRegion& region);

}  // namespace trazemo::models

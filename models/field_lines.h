#pragma once
// The lines drawn over the field map, in cm: the field lines with their
// arrowheads, and the outline of the region of uniform field.

#include <vector>

#include "models/contour_lines.h"
#include "models/field_map.h"
#include "models/flux_grid.h"

namespace trazemo::models {

// The field lines over the map: contours of ψ = ρ·A_φ of the winding's
// current sheet, in cm, at the middles of `tubes` equal steps of flux from
// the axis to the winding (both sides of the axis), over the region as
// sampled there. None when the sheet cannot be built. Where ψ has no
// resolvable structure (rounding noise, beyond its range by more than
// kFluxSlack of it), no line is drawn, and a level that breaks into more than
// kMostPiecesPerLevel pieces is left out: a smooth ψ gives each level a few
// lines, one or two on each side of the axis, cut at most by the border.
constexpr double kFluxSlack = 0.01;
constexpr int kMostPiecesPerLevel = 16;
std::vector<ContourLine> FieldLines(const Winding& winding, const PlaneRegion& region, int tubes);

// The arrowheads of the field lines, with the direction of the sheet's field
// there (a unit vector along the picture's R and Z): where a line crosses the
// winding's middle plane (Z = 0), or, for a line that does not, half-way
// along it.
struct FieldArrow {
    PlanePoint at;
    double alongR = 0, alongZ = 0;
};
std::vector<FieldArrow> FieldLineArrows(const Winding& winding, const std::vector<ContourLine>& lines);

// The outline of the region around the centre where |B| is within `percent`
// of its value there: where |B|/B_centre crosses 1 ± percent/100 over the
// map's grid, in cm, bounding the grid points within the band that are joined
// to the one nearest the centre (the slivers near the winding's ends, where
// the field passes through the same values, are left out). None when the
// centre has no value.
std::vector<ContourLine> UniformityLines(const FieldMap& map, double percent);

}  // namespace trazemo::models

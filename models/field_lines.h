#pragma once
// The lines drawn over the field map, in cm: the field lines with their
// arrowheads, and the outline of the region of uniform field.

#include <vector>

#include "models/contour_lines.h"
#include "models/field_map.h"
#include "models/flux_grid.h"

namespace trazemo::models {

// The field lines over the map, in cm: contours of a system's ψ = ρ·A_φ
// (flux_grid.h) over the region as sampled there, at the middles of `tubes`
// equal steps of flux from 0 to the largest flux through a coil at its middle
// (PsiThrough), each sign on its own (an anti-Helmholtz pair's flux turns
// over at its middle plane): a coil's field lines keep their spacing however
// near the map comes to its wires. A level that breaks into more than
// kMostPiecesPerLevel pieces follows noise, not the field, and is left out: a
// smooth ψ gives each level a few lines, cut at most by the border.
constexpr int kMostPiecesPerLevel = 16;
std::vector<ContourLine> FieldLines(const CoilSystem& system, const PlaneRegion& region, int tubes);

// A single solenoid's lines (the winding's, FieldLines(SystemOf(winding))),
// by the same levels, from the axis to its sheet on both sides of it; none
// when the sheet cannot be built (SheetProblemOf). Far from a very thin coil
// ψ's formula loses every digit to cancellation: where ψ lies beyond its
// range (0 to the flux through the sheet) by more than kFluxSlack of it, or
// beyond the double range anywhere, no line is drawn.
constexpr double kFluxSlack = 0.01;
std::vector<ContourLine> FieldLines(const Winding& winding, const PlaneRegion& region, int tubes);

// The arrowheads of the field lines, with the direction of the sheet model's
// field there (a unit vector along the picture's R and Z): half-way along
// each line, or near there where the field has no direction. A single
// solenoid's (the winding's) go where a line crosses its middle plane, and
// for a line that does not, half-way along it clear of the sheet, where the
// field turns sharply.
struct FieldArrow {
    PlanePoint at;
    double alongR = 0, alongZ = 0;
};
std::vector<FieldArrow> FieldLineArrows(const CoilSystem& system, const std::vector<ContourLine>& lines);
std::vector<FieldArrow> FieldLineArrows(const Winding& winding, const std::vector<ContourLine>& lines);

// The outline of the region around the centre where |B| is within `percent`
// of its value there: where |B|/B_centre crosses 1 ± percent/100 over the
// map's grid, in cm, bounding the grid points within the band that are joined
// to the one nearest the centre (the slivers near the winding's ends, where
// the field passes through the same values, are left out). None when the
// centre has no value.
std::vector<ContourLine> UniformityLines(const FieldMap& map, double percent);

}  // namespace trazemo::models

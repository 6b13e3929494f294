#pragma once
// Where the point marker's box goes on the window, from a point of the
// schematic. The picture maps the winding's axis to its vertical centre line
// and the winding's lower end to three quarters of its height; the marker's box
// is shifted by half its size, rounded, so that its circle centres on the point.

#include <cstdint>

#include "compute/extended.h"
#include "compute/rounding.h"

namespace trazemo {

// The scale of the schematic: pixels per metre when `metres` on either side of
// the centre line span `pixels`. A zero length raises the division-by-zero
// error.
double PixelsPerMetre(double pixels, double metres);

// The left of the marker for a radial coordinate `y0` (m, signed by the side)
// at `sr` pixels per metre across a picture `W` pixels wide.
std::int32_t MarkerLeft(double W, double y0, double sr, int imageLeft, int shapeWidth);

// The top of the marker for an axial coordinate `z` (m from the winding's lower
// end, kept in extended precision by the caller) at `sz` pixels per metre along
// a picture `H` pixels high, moved down by `offset` pixels.
std::int32_t MarkerTop(double H, Extended z, double sz, int offset, int imageTop, int shapeHeight);

// Whether a coordinate of the marker counts as inside the picture: from the
// picture's edge up to its edge plus its extent, both ends included.
inline bool WithinPicture(std::int32_t coordinate, int pictureStart, int pictureExtent) {
    return coordinate >= pictureStart && coordinate <= static_cast<std::int64_t>(pictureStart) + pictureExtent;
}

}  // namespace trazemo

#pragma once
// Which pixels a line and an ellipse cover on the picture box's raster. Kept
// apart from any painter so that the drawing is the same on every platform and
// at every scale, to the pixel.

#include <functional>

namespace trazemo::toolkit {

using PixelVisitor = std::function<void(int x, int y)>;

// The pixels that exist: x in [0, width), y in [0, height). Nothing outside is
// visited, and the work done does not grow with how far a figure reaches out.
struct RasterSize {
    int width = 0, height = 0;
};

// A line covers its first point up to, but not including, its second point:
// one pixel per step along the longer axis, the other coordinate rounded to the
// nearest pixel (halves toward the first point). A line to its own start
// covers nothing.
void RasterLine(int x1, int y1, int x2, int y2, RasterSize size, const PixelVisitor& visit);

// The ellipse inscribed in the rectangle (x1, y1)-(x2, y2), whose right and
// bottom edges are excluded: its pixels are those of the rectangle whose
// centres lie inside or on the ellipse touching the rectangle's sides. The
// outline is every such pixel with a side-neighbour outside the ellipse; the
// interior is the rest. Corners may come in any order; an empty rectangle
// covers nothing.
void RasterEllipse(int x1, int y1, int x2, int y2, RasterSize size, const PixelVisitor& outline,
                   const PixelVisitor& interior);

}  // namespace trazemo::toolkit

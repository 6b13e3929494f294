#pragma once
// Where the field map's parts go in its picture: the map at the same scale in
// R (across, negative Ro on the left) and Z (up), the colour bar beside it,
// the axes' ticks with room for their labels, and the marks of the winding's
// wires.

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <vector>

#include "models/plane_point.h"
#include "models/point_set.h"
#include "models/winding.h"

namespace trazemo::plot {

// A rectangle of the R–Z plane (cm), from < to: the part of the plane a
// picture shows.
struct MapRegion {
    double rFrom = 0, rTo = 0, zFrom = 0, zTo = 0;

    double Width() const { return rTo - rFrom; }
    double Height() const { return zTo - zFrom; }
    bool operator==(const MapRegion&) const = default;
};
// The rectangle a grid spans.
MapRegion RegionOf(const models::PointSet& grid);

// A size that gives the map about 800 pixels along its longer side.
QSize DefaultMapSize(const MapRegion& region);
QSize DefaultMapSize(const models::PointSet& grid);

// Where everything goes: the map's rectangle spans the region exactly, with
// the same number of pixels per cm in R and Z; Z grows upwards. The ticks of
// both axes are one round step apart (the scale is the same), far enough for
// the labels of R not to touch, and the left margin holds the widest label of
// Z and the axis' title beside it.
struct MapLayout {
    QRectF map;
    QRectF room;                 // where the map may go: it fills the room's width or its height
    double rMin = 0, rMax = 0, zMin = 0, zMax = 0;  // cm
    double pixelsPerCm = 0;
    QRectF colourBar;
    double tickStep = 1;         // cm
    double zLabelWidth = 0;      // pixels: the widest tick label of Z
    QPointF zTitleCentre;        // where the rotated title of Z is centred
    bool compact = false;        // a low picture: one line of subtitle, one of legend

    QPointF ToPixel(double rCm, double zCm) const {
        return {map.left() + (rCm - rMin) * pixelsPerCm, map.bottom() - (zCm - zMin) * pixelsPerCm};
    }
};
MapLayout FieldMapLayout(const MapRegion& region, QSize size, char separator = '.');
MapLayout FieldMapLayout(const models::PointSet& grid, QSize size, char separator = '.');

// The font and length of the axes' ticks, shared by the layout and the drawing.
constexpr double kTickLength = 5;
constexpr int kTickFontPixels = 12;

// The smallest of 1, 2, 5 times a power of ten that is at least `value`.
double NiceAtLeast(double value);
// The ticks k·step within [from, to], each computed from k, so that each is
// the round number itself rather than an accumulated sum.
std::vector<double> TicksWithin(double from, double to, double step);

// One wire seen end-on: current out of the picture (a dot) or into it (a cross).
struct WireMark {
    models::PlanePoint at;
    bool intoPicture = false;
};
// The marks drawn: two columns at Ro = ±a, evenly along the winding's length,
// as many as fit without touching (each turn's own place once the turns are
// that far apart), only those inside the map. A positive current goes into
// the picture on the right (T = 0°); a negative one the other way round.
std::vector<WireMark> WireMarks(const models::Winding& winding, const MapLayout& layout);
// Pixels: small beside a thin winding, so that the marks never cover the
// inside of the coil, and never larger than half the distance between turns.
double WireMarkRadius(const models::Winding& winding, const MapLayout& layout);

}  // namespace trazemo::plot

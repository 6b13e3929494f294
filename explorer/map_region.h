#pragma once
// The part of the R–Z plane the explorer maps. Seen whole, the winding with a
// margin of half its larger half-size all round; zoomed and panned, any
// rectangle within sane bounds of that. Each is sampled on a grid of equal,
// round steps in R and Z (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5 or 8 times a
// power of ten, so that every coordinate is a short decimal), on the multiples
// of the step, so that the axis and the middle plane are grid lines, and whose
// columns stay clear of the winding itself (R = ±a lies between two columns)
// wherever such a step is near the one asked for: no column of the map is
// then the sheet's jump. Where the grid can, its step is a whole number of
// hundredths of a cm, so that its points are the very points the probe
// takes (the probe's fields show hundredths).

#include "explorer/explorer_inputs.h"
#include "models/point_set.h"
#include "models/winding.h"
#include "plot/map_layout.h"

namespace trazemo::explorer {

using plot::MapRegion;

// The region's half-widths: R from −r to r, Z from −z to z (cm).
struct MapExtent {
    double r = 0, z = 0;
};
MapExtent MapExtentOf(const models::Winding& winding);
// The same as a region: what "Ver todo" shows.
MapRegion WholeRegion(const models::Winding& winding);
// A coil system seen whole: every coil with 0.6 of the largest radius round
// it (as models::SystemGrid), R symmetric about the axis.
MapRegion WholeRegion(const models::CoilSystem& system);
// The whole region of the inputs' system, or of their winding.
MapRegion WholeRegion(const Inputs& inputs);
// The radius (cm) the grid's columns keep clear of: the winding's, or the
// largest coil's of the system.
double ClearRadiusCm(const Inputs& inputs);

// A round step near `target` (cm) that keeps the columns clear of R = ±a.
double RoundGridStep(double target, double radiusCm);

// A grid of the region with about `pointsAlongLonger` points along its
// longer side (at least 3): the multiples of the step that cover it.
models::PointSet MapGridFor(const models::Winding& winding, const MapRegion& region, int pointsAlongLonger);
models::PointSet MapGridFor(double clearRadiusCm, const MapRegion& region, int pointsAlongLonger);
// The grid of the whole region: an odd number of points on each side, 0 in the middle.
models::PointSet MapGridFor(const models::Winding& winding, int pointsAlongLonger);

// The grids the explorer maps with: fine for the sheet, which is drawn at
// once, and coarser for the helix, whose every point is a whole sum.
constexpr int kSheetPointsAlongLonger = 181;
constexpr int kHelixPointsAlongLonger = 91;

// How far the view may be zoomed: out to four times the whole region, in to
// a ten-thousandth of it, and never to a sheet's step finer than the
// hundredth of a cm the probe takes (unless the whole region is finer).
constexpr double kMostZoomOut = 4, kMostZoomIn = 1e4, kFinestStepCm = 0.01;

// The region zoomed by `factor` (> 1: in) about the point (rCm, zCm), which
// stays where it was in the picture; within the bounds above, its centre
// within the whole region.
MapRegion ZoomedRegion(const MapRegion& region, double rCm, double zCm, double factor, const MapRegion& whole);
// The region moved by (dr, dz) cm, its centre kept within the whole region.
MapRegion PannedRegion(const MapRegion& region, double drCm, double dzCm, const MapRegion& whole);
// A region brought back within the bounds of a (new) whole region.
MapRegion SaneRegion(const MapRegion& region, const MapRegion& whole);

}  // namespace trazemo::explorer

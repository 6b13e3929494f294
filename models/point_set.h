#pragma once
// The points a computation covers: each coordinate a fixed value or COUNT
// values evenly spaced from FROM to TO, both included. One swept coordinate
// makes a line, both a grid, row by row: one row per Zo, Ro running fastest.
// A negative Ro is the point at T = 180° at the distance |Ro|.

#include <cstdint>

#include "models/plane_point.h"

namespace trazemo::models {

struct Axis {
    double from = 0, to = 0;
    int count = 1;
    bool swept = false;  // given as a range, even one of a single point

    static Axis At(double value) { return Axis{value, value, 1, false}; }
    static Axis Range(double from, double to, int count) { return Axis{from, to, count, true}; }
    // The i-th value, i in [0, count); the last is exactly `to`.
    double Value(int i) const;
    // The index of the value nearest to `value`, within [0, count).
    int Nearest(double value) const;
};

struct PointSet {
    Axis zo, ro;

    static PointSet Point(double zoCm, double roCm) { return {Axis::At(zoCm), Axis::At(roCm)}; }
    bool IsGrid() const { return zo.swept && ro.swept; }
    int Rows() const { return zo.count; }
    int Columns() const { return ro.count; }
    std::int64_t Count() const { return std::int64_t(zo.count) * ro.count; }
    double ZoAt(std::int64_t i) const { return zo.Value(int(i / ro.count)); }
    double RoAt(std::int64_t i) const { return ro.Value(int(i % ro.count)); }
    PlanePoint At(std::int64_t i) const { return {.rhoCm = RoAt(i), .zCm = ZoAt(i)}; }
};

// The angle steps of a convergence sweep: COUNT steps from FROM to TO rad,
// evenly spaced on a logarithmic scale.
struct StepSweep {
    double from = 0, to = 0;  // rad, both > 0
    int count = 0;            // 2 or more

    // The i-th step, i in [0, count): from·(to/from)^(i/(count − 1)), the ends
    // exactly as given and the others rounded to the 15 significant digits
    // that the CSV writes, so that each written step is the one summed.
    double At(int i) const;
    double Finest() const { return from < to ? from : to; }
};

}  // namespace trazemo::models

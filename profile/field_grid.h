#pragma once
// The field over a grid of points in the R–Z plane: Zo FROM:TO:COUNT by
// Ro FROM:TO:COUNT, row by row (one row per Zo, its points from the first Ro
// to the last). As in the window's schematic, a negative Ro is the point at
// T = 180° at the distance |Ro|, so one grid covers both sides of the axis.
// Every value is the physical field at its point: Bt, Br (along the outward
// radial direction through the point), Bz and |B|.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/sweep.h"

namespace trazemo::profile {

// The winding as the tool's options give it.
struct Winding {
    double turns = 0;     // per metre
    double radiusCm = 0;  // a
    double lengthCm = 0;  // L
    double current = 0;   // A
};

struct FieldGrid {
    Coordinate zo, ro;  // both swept

    int Rows() const { return zo.count; }
    int Columns() const { return ro.count; }
    long long PointCount() const { return static_cast<long long>(zo.count) * ro.count; }
};

// Both texts as FROM:TO:COUNT with at least two points each and FROM below TO,
// and not more than kMaxGridPoints points in all; otherwise nothing, and
// `problem` says what is wrong (naming Zo or Ro).
constexpr long long kMaxGridPoints = 4000000;
std::optional<FieldGrid> ParseFieldGrid(std::string_view zoText, std::string_view roText, std::string& problem);

struct PhysicalField {
    double bt = 0, br = 0, bz = 0, b = 0;  // T
};

struct GridPoint {
    double zoCm = 0, roCm = 0;
    std::optional<PhysicalField> field;  // empty: no value at this point,
    std::string missing;                 // and why (the wire itself, a fault)
};

struct FieldMap {
    Winding winding;
    FieldGrid grid;
    std::vector<GridPoint> points;        // row by row: points[row * Columns() + column]
    std::optional<PhysicalField> centre;  // the same model at Zo = Ro = 0, when it has a value

    const GridPoint& At(int row, int column) const { return points[std::size_t(row) * grid.Columns() + column]; }
    bool Complete() const { return static_cast<long long>(points.size()) == grid.PointCount(); }
};

// The field of some model at one point, never throwing: a point it cannot
// give comes back with `missing` set. Called from several threads at once.
using PointField = std::function<GridPoint(double zoCm, double roCm)>;

// The map of any model, its points computed on `threads` threads (the calling
// one included; 0: one per core, at most eight) and handed back in order.
// progress(done, total) is called on the calling thread after each point.
// Once `stop` is set the computation ends after the point in hand: the map
// then holds only the points done so far and no centre (Complete() is false).
FieldMap ComputeFieldMap(const Winding& winding, const FieldGrid& grid, const PointField& field, int threads = 0,
                         const std::function<void(long long done, long long total)>& progress = nullptr,
                         const std::atomic<bool>* stop = nullptr);

// The exact current sheet of the winding (the ideal finite solenoid) at one
// point, and over the grid in one batch on every core. On the sheet itself or
// its edge the point is missing. The winding must have a finite, positive
// radius and length and a finite current (std::invalid_argument otherwise).
GridPoint SheetFieldAt(const Winding& winding, double zoCm, double roCm);
FieldMap ComputeSheetFieldMap(const Winding& winding, const FieldGrid& grid, int threads = 0);

// The helical winding's sum at one point, as Calcular computes it with this
// angle step (rad), on one thread: the point stands at (0, Ro, Zo + L/2) in
// the winding's frame. A fault makes the point missing with its message.
// `onStep` is called as the sum steps; an exception from it passes on.
GridPoint HelixFieldAt(const Winding& winding, double step, double zoCm, double roCm,
                       const std::function<void()>& onStep = nullptr);

// The texts of a missing sheet point.
constexpr const char* kOnSheetReason = "on the winding (current sheet)";
constexpr const char* kOnEdgeReason = "on the winding's end (edge of the current sheet)";

}  // namespace trazemo::profile

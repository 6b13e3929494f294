#pragma once
// The three models of the same winding that the profile can set side by side:
// the summed helix (the window's sum), the exact current sheet and the ideal
// on-axis formula, each as the physical field at the point in cylindrical
// components.

#include <optional>
#include <string>

#include "profile/profile_run.h"

namespace trazemo::profile {

// One value of a model at a point, in tesla (or per cent for a relative
// difference): a number, or the reason there is none. An empty reason is an
// empty CSV cell: the model says nothing there, or the reason stands in an
// earlier cell of the same model.
struct Cell {
    std::optional<double> value;
    std::string reason;
};

// A model's field at the point: Bt along the azimuthal direction, Br along the
// outward radial direction through the point, Bz along the axis, and |B|.
struct ModelField {
    Cell bt, br, bz, b;
};

// The texts of the sheet's cells that have no value on the sheet and at its edges.
constexpr const char* kOnSheetCell = "on the current sheet: Bz jumps across it";
constexpr const char* kSheetEdgeCell = "at the edge of the current sheet: Br diverges";

// The helix sum's result as the physical field at the point (see models.cpp
// for the directions); a fault puts its message in bt and leaves the rest empty.
ModelField HelixModelField(const PointResult& point);

// The exact current sheet of the same winding at ρ = |Ro|, z = Zo. It has no
// azimuthal component: bt stays empty. On the sheet Bz jumps and at its edges
// Br diverges: the cells that have no value there say so.
ModelField SheetModelField(const ProfileOptions& options, double zoCm, double roCm);

// The ideal finite solenoid's on-axis formula: Br = 0 and Bz on the axis
// (Ro = 0); off the axis it has no value and every cell is empty. bt stays empty.
ModelField IdealModelField(const ProfileOptions& options, double zoCm, double roCm);

// (|B| of the model − |B| of the helix) / |B| of the helix, in per cent; empty
// where either is missing or the helix's |B| is 0.
Cell RelativeDifference(const Cell& modelB, const Cell& helixB);

// The cell as CSV text: millitesla (or per cent, `percent`) with three decimals
// or all digits, else the reason.
std::string CellText(const Cell& cell, bool fullDigits, bool percent = false);

}  // namespace trazemo::profile

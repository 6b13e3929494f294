#pragma once
// The one record of a position in the ρ–z plane of an axisymmetric system,
// as every tool gives and shows it: in cm. The models take it in SI units
// through the one conversion below.
//
// ρ is signed: its size is the distance from the axis, and a negative ρ is
// the point across the axis (the calculator's T = 180°, the left half of a
// map), where the helix, which is not symmetric about its axis, is summed and
// where Br still points outward. z runs along the axis from the system's
// origin (the winding's middle).

#include "compute/field_inputs.h"

namespace trazemo::models {

struct PlanePoint {
    double rhoCm = 0;  // signed: below 0 across the axis
    double zCm = 0;

    bool operator==(const PlanePoint&) const = default;
};

// The one conversion of a point to SI units: the distance from the axis,
// |ρ|, and z, in metres, each the quotient by 100 rounded to double
// (Metres, as the calculator stores a length).
inline double DistanceMetres(const PlanePoint& point) { return Metres(point.rhoCm < 0 ? -point.rhoCm : point.rhoCm); }
inline double AxialMetres(const PlanePoint& point) { return Metres(point.zCm); }

}  // namespace trazemo::models

#pragma once
// A coil of a coaxial system in SI units, and the system itself. Every coil
// shares the z axis; its current runs in +φ (counter-clockwise seen from +z)
// when positive, as the winding's helix does.
// Coils come from a CoilSpec (coil_spec.h), checked there: a Coil is valid.

#include <optional>
#include <vector>

namespace trazemo::models {

enum class CoilKind {
    Loop,      // N turns at one place: a thin circle of radius `radius`
    Solenoid,  // one layer: a current sheet of radius `radius` and length `length`
    Thick,     // a uniform current density over inner <= ρ <= outer, |z − centre| <= length/2
};

struct Coil {
    CoilKind kind = CoilKind::Loop;
    double radius = 0;        // m: loop, solenoid
    double inner = 0;         // m: thick
    double outer = 0;         // m: thick
    double length = 0;        // m: solenoid, thick
    double turns = 0;         // N, the whole coil's, not necessarily a whole number
    double centre = 0;        // z of the middle, m
    double current = 0;       // A, signed
    double wireDiameter = 0;  // m; 0 when not given (a loop's and a solenoid's own inductance use it)
    // A solenoid wound at a given density: the winding's n turns per metre,
    // of which N = n·l is the rounded product. The models take n as given, so
    // that the winding's numbers are the calculator's to the last bit. Unset
    // for a coil given by its turns N (n is then N/l).
    std::optional<double> turnsPerMetre = std::nullopt;

    double AmpereTurns() const { return turns * current; }
    // A solenoid's turns per metre, and its sheet's surface current n·I (A/m).
    double TurnsPerMetre() const { return turnsPerMetre ? *turnsPerMetre : turns / length; }
    double SurfaceCurrent() const { return turnsPerMetre ? *turnsPerMetre * current : AmpereTurns() / length; }
    double Bottom() const { return centre - length / 2; }
    double Top() const { return centre + length / 2; }
};

// Coils on one axis, numbered from 1 in this order.
struct CoilSystem {
    std::vector<Coil> coils;
};

}  // namespace trazemo::models

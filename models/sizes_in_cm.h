#pragma once
// The sizes the pictures draw and write, in cm: a coil's (whose record is in
// metres) and the winding's pitch and whole turns (from its turns per metre).
// The one conversion of those metres for the pictures.

#include "models/coil.h"
#include "models/winding.h"

namespace trazemo::models {

struct CoilCm {
    double radius = 0, inner = 0, outer = 0, length = 0;
    double centre = 0, bottom = 0, top = 0;  // z
};

CoilCm InCentimetres(const Coil& coil);

// The distance between turns, 100/n cm; infinite for n = 0.
double PitchCm(const Winding& winding);

// The winding's whole turns, the floor of n·L.
double WholeTurns(const Winding& winding);

}  // namespace trazemo::models

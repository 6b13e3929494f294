#pragma once
// What the explorer computes with: the winding and the angle step of the sum,
// as the calculator's fields take them, and the point where the probe stands.

#include <QString>

#include "profile/field_grid.h"
#include "profile/profile_options.h"

namespace trazemo::explorer {

struct ExplorerInputs {
    profile::Winding winding;
    double step = 0;  // rad
};

// The calculator's own defaults.
ExplorerInputs DefaultInputs();

// The probe: a point of the R–Z plane (cm), Ro negative on the T = 180° side.
struct ProbePoint {
    double zoCm = 0, roCm = 0;
};

// What is wrong with the inputs, in Spanish, or an empty text: the models need
// a positive number of turns, radius and length (also in metres) and a finite
// current and surface current n·I, and the sum a positive step that does not
// make a point's sum absurdly long.
QString InputsProblem(const ExplorerInputs& inputs);

// The profile tool's options for the same winding and step, at the probe.
profile::ProfileOptions ProfileOptionsOf(const ExplorerInputs& inputs, const ProbePoint& probe);

// Samples of one point's sum, 2π·n·L/step, as a real number (it may exceed
// what a counter holds).
double SamplesPerPoint(const ExplorerInputs& inputs);

}  // namespace trazemo::explorer

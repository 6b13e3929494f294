#pragma once
// The three models at one point, behind one interface. The point is counted
// from the winding's middle; a negative ρ is the point at T = 180°, where the
// helix is summed (it is not symmetric about its axis) and where Br still
// points outward.

#include <cstdint>
#include <functional>
#include <stop_token>

#include "models/field.h"
#include "models/model.h"
#include "models/outcome.h"
#include "models/plane_point.h"
#include "models/winding.h"

namespace trazemo::models {

// How a helix sum runs: on how many threads (0: every core; a point of a line
// or a grid takes one, the points keep the cores busy), until a stop is
// requested, telling its progress.
struct SumControl {
    int threads = 1;
    std::stop_token stop;
    std::function<void()> onStep;  // called each time a tenth of the samples is summed
};

// The helix sum as Calcular computes it, as the physical field; a fault puts
// its reason in bt and leaves the rest empty (the point's own reason: the sum
// still finishes). `samples` is the count summed. Stopped once a stop is
// requested, also in the middle of the sum.
struct HelixPoint {
    Field field;
    std::int64_t samples = 0;
};
Outcome<HelixPoint> HelixAt(const Winding& winding, const PlanePoint& at, const SumControl& control = {});

// The exact current sheet at the point: the sheet of the winding's system
// (SheetFieldOf(SystemOf(winding))). It has no azimuthal component
// (bt says nothing). On the sheet Bz jumps and at its edges Br diverges: the
// components that have no value there say so. The winding must pass
// ProblemFor(winding, Model::Sheet); otherwise every component is missing.
Field SheetAt(const Winding& winding, const PlanePoint& at);

// The ideal finite solenoid's on-axis formula: Br = 0 and Bz on the axis
// (ρ = 0); off the axis it says nothing. bt says nothing.
Field IdealAt(const Winding& winding, const PlanePoint& at);

// The model's field at the point; the helix summed on one thread, with no
// stop to ask for.
Field FieldAt(Model model, const Winding& winding, const PlanePoint& at);

// The helix's component along the calculator's fixed y axis, from its outward
// Br at the point (the two differ in sign at T = 180°).
inline double AlongFixedAxis(double br, double roCm) { return roCm < 0 ? -br : br; }

}  // namespace trazemo::models

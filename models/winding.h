#pragma once
// The winding as its user types it (turns per metre, cm, A) with the helix
// sum's angle step, its one conversion to SI units (the solenoid it is), and
// the one check of whether each model can be built from it.

#include <optional>

#include "compute/current_sheet.h"
#include "models/coil.h"
#include "models/coil_spec.h"
#include "models/model.h"

namespace trazemo::models {

struct Winding {
    double turns = 0;     // per metre
    double radiusCm = 0;  // a
    double lengthCm = 0;  // L
    double current = 0;   // A
    double step = 0;      // rad, the angle step of the helix sum (the helix's option, no part of the coil)
};

// The calculator's fields as it opens.
Winding DefaultWinding();

// The one conversion to SI units: the solenoid of the winding, centred at 0,
// its radius and length Metres of the typed cm, wound at the typed n turns per
// metre (N = n·l), carrying the typed current. SystemOf: the system of that
// one solenoid, what the pipeline computes.
Coil SolenoidOf(const Winding& winding);
CoilSystem SystemOf(const Winding& winding);

// The current sheet of the winding (surface current n·I), in SI units.
CurrentSheet SheetOf(const Winding& winding);

// Why a model cannot be built from the winding at all, or nothing when it
// can, by the typed coils' rules (coil_spec.h) and in their words
// (ProblemText with SpecKind::Solenoid). The sheet and the ideal formula need
// a finite, positive radius and length (also in metres), a finite current and
// a finite surface current n·I (SpecFault::SurfaceCurrentOverflows, on the
// current). The helix sum takes any winding, as the calculator does: its
// faults belong to its points.
std::optional<SpecProblem> ProblemFor(const Winding& winding, Model model);

}  // namespace trazemo::models

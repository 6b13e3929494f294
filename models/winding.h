#pragma once
// The winding as its user types it (turns per metre, cm, A) with the helix
// sum's angle step, its one conversion to the quantities the models take, and
// the one check of whether each model can be built from it.

#include <optional>
#include <string>

#include "compute/current_sheet.h"
#include "compute/helix_field.h"
#include "models/model.h"
#include "models/reason.h"

namespace trazemo::models {

struct Winding {
    double turns = 0;     // per metre
    double radiusCm = 0;  // a
    double lengthCm = 0;  // L
    double current = 0;   // A
    double step = 0;      // rad, the angle step of the helix sum
};

// The calculator's fields as it opens.
Winding DefaultWinding();

// The current sheet of the winding (surface current n·I), in SI units.
CurrentSheet SheetOf(const Winding& winding);

// The helix sum's inputs for the point (Zo, Ro in cm from the winding's
// middle), as Calcular makes them.
HelixSumInputs HelixInputsAt(const Winding& winding, double zoCm, double roCm);

// Why a model cannot be built from the winding at all, or nothing when it
// can. The sheet and the ideal formula need a finite, positive radius and
// length (also in metres) and a finite surface current n·I. The helix sum
// takes any winding, as the calculator does: its faults belong to its points.
enum class WindingProblem {
    RadiusNotPositive,
    LengthNotPositive,
    RadiusZeroInMetres,
    LengthZeroInMetres,
    CurrentNotFinite,
    SurfaceCurrentOverflows,
};
std::optional<WindingProblem> ProblemFor(const Winding& winding, Model model);

// The problem's words: English for the command line, Spanish for the explorer.
std::string ProblemText(WindingProblem problem, Language language);
inline std::string FailureText(WindingProblem problem, Language language, char) {
    return ProblemText(problem, language);
}

}  // namespace trazemo::models

#include "models/winding.h"

#include <cmath>

#include "compute/field_inputs.h"
#include "compute/number_text.h"
#include "compute/window_defaults.h"

namespace trazemo::models {

namespace {

double DefaultValue(const char* text) { return ConvertFieldText(text, '.'); }

}  // namespace

Winding DefaultWinding() {
    return Winding{DefaultValue(defaults::kTurns), DefaultValue(defaults::kRadiusCm),
                   DefaultValue(defaults::kLengthCm), DefaultValue(defaults::kCurrent),
                   DefaultValue(defaults::kStep)};
}

CurrentSheet SheetOf(const Winding& w) {
    return SheetOfWinding(w.turns, w.current, Metres(w.radiusCm), Metres(w.lengthCm));
}

HelixSumInputs HelixInputsAt(const Winding& w, const PlanePoint& at) {
    return HelixSumInputsAsTyped(w.turns, w.radiusCm, w.lengthCm, w.current, at.rhoCm, at.zCm, w.step);
}

std::optional<WindingProblem> ProblemFor(const Winding& w, Model model) {
    if (model == Model::Helix) return std::nullopt;
    if (!(w.radiusCm > 0) || !std::isfinite(w.radiusCm)) return WindingProblem::RadiusNotPositive;
    if (!(w.lengthCm > 0) || !std::isfinite(w.lengthCm)) return WindingProblem::LengthNotPositive;
    if (!std::isfinite(w.current)) return WindingProblem::CurrentNotFinite;
    const CurrentSheet sheet = SheetOf(w);
    if (!(sheet.radius > 0)) return WindingProblem::RadiusZeroInMetres;
    if (!(sheet.length > 0)) return WindingProblem::LengthZeroInMetres;
    if (!std::isfinite(sheet.surfaceCurrent)) return WindingProblem::SurfaceCurrentOverflows;
    return std::nullopt;
}

std::string ProblemText(WindingProblem problem, Language language) {
    const bool english = language == Language::English;
    switch (problem) {
    case WindingProblem::RadiusNotPositive:
        return english ? "the radius must be above 0" : "El radio debe ser positivo.";
    case WindingProblem::LengthNotPositive:
        return english ? "the length must be above 0" : "La longitud debe ser positiva.";
    case WindingProblem::RadiusZeroInMetres:
        return english ? "the radius is so small that it is 0 in metres"
                       : "El radio es tan pequeño que en metros es cero.";
    case WindingProblem::LengthZeroInMetres:
        return english ? "the length is so small that it is 0 in metres"
                       : "La longitud es tan pequeña que en metros es cero.";
    case WindingProblem::CurrentNotFinite:
        return english ? "the current must be finite" : "La corriente debe ser un número finito.";
    case WindingProblem::SurfaceCurrentOverflows:
        return english ? "the product of turns and current overflows"
                       : "Las vueltas por metro por la corriente dan una corriente superficial que se desborda.";
    }
    return {};
}

}  // namespace trazemo::models

#include "models/winding.h"

#include <cmath>
#include <utility>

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

Coil SolenoidOf(const Winding& w) {
    Coil coil;
    coil.kind = CoilKind::Solenoid;
    coil.radius = Metres(w.radiusCm);
    coil.length = Metres(w.lengthCm);
    coil.turns = w.turns * coil.length;
    coil.current = w.current;
    coil.turnsPerMetre = w.turns;
    return coil;
}

CoilSystem SystemOf(const Winding& w) { return CoilSystem{{SolenoidOf(w)}}; }

CurrentSheet SheetOf(const Winding& w) {
    const Coil coil = SolenoidOf(w);
    return CurrentSheet{coil.radius, coil.length, coil.SurfaceCurrent()};
}

std::optional<SpecProblem> ProblemFor(const Winding& w, Model model) {
    if (model == Model::Helix) return std::nullopt;
    // A size that is not positive first, then the current, then a size that is 0 in metres.
    const std::pair<CoilKey, double> sizes[] = {{CoilKey::Radius, w.radiusCm}, {CoilKey::Length, w.lengthCm}};
    for (const auto& [key, typed] : sizes)
        if (SizeFault(key, typed) == SpecFault::NotPositive) return SpecProblem{key, SpecFault::NotPositive};
    if (!std::isfinite(w.current)) return SpecProblem{CoilKey::Current, SpecFault::NotFinite};
    for (const auto& [key, typed] : sizes)
        if (const std::optional<SpecFault> fault = SizeFault(key, typed)) return SpecProblem{key, *fault};
    if (!std::isfinite(SolenoidOf(w).SurfaceCurrent()))
        return SpecProblem{CoilKey::Current, SpecFault::SurfaceCurrentOverflows};
    return std::nullopt;
}

}  // namespace trazemo::models

#include "explorer/explorer_inputs.h"

#include <cmath>
#include <numbers>

#include "compute/field_inputs.h"
#include "compute/window_defaults.h"

namespace trazemo::explorer {

namespace {

// Beyond this a single point's sum takes seconds and a map hours: the step is
// surely a typo. The convergence sweep goes ten times finer, still within the
// sum's 32-bit sample counter.
constexpr double kMaxSamplesPerPoint = 1e8;

}  // namespace

ExplorerInputs DefaultInputs() {
    using profile::DefaultValue;
    return ExplorerInputs{{DefaultValue(defaults::kTurns), DefaultValue(defaults::kRadiusCm),
                           DefaultValue(defaults::kLengthCm), DefaultValue(defaults::kCurrent)},
                          DefaultValue(defaults::kStep)};
}

double SamplesPerPoint(const ExplorerInputs& inputs) {
    return 2 * std::numbers::pi * inputs.winding.turns * (inputs.winding.lengthCm / 100) / inputs.step;
}

QString InputsProblem(const ExplorerInputs& inputs) {
    const profile::Winding& w = inputs.winding;
    if (!(w.turns > 0) || !std::isfinite(w.turns)) return QStringLiteral("Las vueltas por metro deben ser positivas.");
    if (!(w.radiusCm > 0) || !std::isfinite(w.radiusCm)) return QStringLiteral("El radio debe ser positivo.");
    if (!(w.lengthCm > 0) || !std::isfinite(w.lengthCm)) return QStringLiteral("La longitud debe ser positiva.");
    if (!std::isfinite(w.current)) return QStringLiteral("La corriente debe ser un número finito.");
    // The current sheet of the same winding: its radius and length in metres
    // and its surface current n·I, as the models take them.
    if (!(Metres(w.radiusCm) > 0)) return QStringLiteral("El radio es tan pequeño que en metros es cero.");
    if (!(Metres(w.lengthCm) > 0)) return QStringLiteral("La longitud es tan pequeña que en metros es cero.");
    if (!std::isfinite(w.turns * w.current))
        return QStringLiteral("Las vueltas por metro por la corriente dan una corriente superficial que se desborda.");
    if (!(inputs.step > 0) || !std::isfinite(inputs.step)) return QStringLiteral("El paso angular debe ser positivo.");
    if (!(SamplesPerPoint(inputs) <= kMaxSamplesPerPoint))
        return QStringLiteral("El paso angular es demasiado fino para estas vueltas por metro y esta longitud: "
                              "cada punto sumaría más de cien millones de muestras.");
    return {};
}

profile::ProfileOptions ProfileOptionsOf(const ExplorerInputs& inputs, const ProbePoint& probe) {
    profile::ProfileOptions options;
    options.turns = inputs.winding.turns;
    options.radiusCm = inputs.winding.radiusCm;
    options.lengthCm = inputs.winding.lengthCm;
    options.current = inputs.winding.current;
    options.step = inputs.step;
    options.zo = profile::Coordinate{probe.zoCm, probe.zoCm, 1, false};
    options.ro = profile::Coordinate{probe.roCm, probe.roCm, 1, false};
    options.models = profile::ModelSet{true, true, true};
    return options;
}

}  // namespace trazemo::explorer

#include "models/inductance.h"

#include <cmath>
#include <numbers>

#include "compute/field_inputs.h"
#include "compute/helix_constants.h"
#include "models/helix_inductance.h"
#include "models/rosa_correction.h"
#include "models/sheet_coefficient.h"

namespace trazemo::models {

namespace {

const InductanceModelNames kNames[] = {
    {"helix", "hélice"},  {"rosa", "Rosa (hilo redondo)"}, {"nagaoka", "Nagaoka (lámina)"},
    {"lundin", "Lundin"}, {"wheeler", "Wheeler"},          {"long", "solenoide largo"},
};

// The winding in SI units.
struct Geometry {
    double radius, length, pitch, turns, wireDiameter;
};

Geometry GeometryOf(const InductanceRequest& r) {
    const double length = Metres(r.winding.lengthCm);
    return {Metres(r.winding.radiusCm), length, 1 / r.winding.turns, r.winding.turns * length, r.wireDiameterMm / 1000};
}

bool Positive(double value) { return value > 0 && std::isfinite(value); }

}  // namespace

const InductanceModelNames& NamesOf(InductanceModel model) { return kNames[std::size_t(model)]; }

double DefaultWireDiameterMm(double turnsPerMetre) { return 0.9 * 1000 / turnsPerMetre; }

InductanceRequest DefaultInductanceRequest() {
    const Winding winding = DefaultWinding();
    return {winding, DefaultWireDiameterMm(winding.turns)};
}

std::optional<InductanceProblem> InputProblem(const InductanceRequest& r) {
    const Geometry g = GeometryOf(r);
    if (!Positive(r.winding.turns) || !Positive(g.pitch)) return InductanceProblem::TurnsNotPositive;
    if (!Positive(g.radius)) return InductanceProblem::RadiusNotPositive;
    if (!Positive(g.length)) return InductanceProblem::LengthNotPositive;
    if (!std::isfinite(r.winding.current)) return InductanceProblem::CurrentNotFinite;
    if (!Positive(g.wireDiameter)) return InductanceProblem::WireNotPositive;
    if (g.wireDiameter > g.pitch) return InductanceProblem::WireThickerThanPitch;
    return std::nullopt;
}

namespace {

// Why the helix's integral is not taken for this winding, or nothing.
// Dengler's regularisation treats the wire as thin against the helix's radius
// and its length: a wire as thick as the radius fills the bore, and one no
// longer than it is thick is no wire. The time is predicted before starting.
std::optional<ModelRefusal> HelixRefusal(const HelixWire& wire) {
    if (!(wire.wireDiameter < wire.radius)) return ModelRefusal::HelixWireNotBelowRadius;
    if (!(2 * std::numbers::pi * wire.turns * std::hypot(wire.radius, wire.pitch / (2 * std::numbers::pi)) >
          wire.wireDiameter))
        return ModelRefusal::HelixWireNotLongerThanThick;
    if (!(PredictedSeconds(wire) <= kHelixBudgetSeconds)) return ModelRefusal::HelixBeyondTimeBudget;
    return std::nullopt;
}

// Rosa's corrections count the turns as bands of the sheet, one a pitch: with
// less than a whole turn there is no band to count, and where they exceed the
// sheet's inductance (a pitch several times the radius) the bands are no
// longer near circles and the formula's value means nothing.
std::optional<ModelRefusal> RosaRefusal(const Geometry& g, double henries) {
    if (!(g.turns >= 1)) return ModelRefusal::RosaBelowOneTurn;
    if (!(henries > 0)) return ModelRefusal::RosaNotPositive;
    return std::nullopt;
}

}  // namespace

Outcome<InductanceResult> ComputeInductance(const InductanceRequest& request, const std::stop_token& stop,
                                            ThickWire thickWire) {
    const std::optional<InductanceProblem> inputProblem = InputProblem(request);
    const bool overlapping =
        inputProblem == InductanceProblem::WireThickerThanPitch && thickWire == ThickWire::RefusesTheWiresModels;
    if (inputProblem && !overlapping) return Outcome<InductanceResult>::Failed(*inputProblem);
    const Geometry g = GeometryOf(request);
    const double mu0 = double(kMu0), x = 2 * g.radius / g.length;
    // The long solenoid's μ0·π·a²·N²/l, which each sheet model scales by its K.
    const double longSolenoid = mu0 * std::numbers::pi * g.radius * g.radius * g.turns * g.turns / g.length;
    const double sheet = longSolenoid * NagaokaCoefficient(x);
    const double roundWire = sheet - mu0 * g.radius * g.turns *
                                         (RosaSelfCorrection(g.pitch, g.wireDiameter) + RosaMutualCorrection(g.turns));
    const HelixWire wire{g.radius, g.pitch, g.turns, g.wireDiameter};
    const std::optional<ModelRefusal> helixRefusal =
        overlapping ? std::optional(ModelRefusal::WireThickerThanPitch) : HelixRefusal(wire);
    double helix = 0;
    if (!helixRefusal) {
        const Outcome<double> helixSum = HelixInductance(wire, stop);
        if (!helixSum.IsFinished()) return helixSum.Forward<InductanceResult>();
        helix = helixSum.Value();
    }
    // In the order of kInductanceModels.
    const double henries[] = {
        helix,        roundWire, sheet, longSolenoid * LundinCoefficient(x), longSolenoid * WheelerCoefficient(x),
        longSolenoid,
    };

    InductanceResult result;
    std::optional<InductanceProblem> problem;
    result.turns = g.turns;
    result.diameterOverLength = x;
    result.rows[std::size_t(InductanceModel::Helix)].refusal = helixRefusal;
    result.rows[std::size_t(InductanceModel::Rosa)].refusal =
        overlapping ? std::optional(ModelRefusal::WireThickerThanPitch) : RosaRefusal(g, roundWire);
    const double current = request.winding.current;
    for (InductanceModel model : kInductanceModels) {
        InductanceRow& row = result.rows[std::size_t(model)];
        row.model = model;
        if (row.refusal) continue;
        row.henries = henries[std::size_t(model)];
        if (!helixRefusal) row.relativeToHelixPct = (row.henries - helix) / helix * 100;
        row.joules = row.henries * current * current / 2;
        if (!std::isfinite(row.henries) || !std::isfinite(row.relativeToHelixPct))
            problem = InductanceProblem::InductanceNotFinite;
        else if (!std::isfinite(row.joules) && !problem)
            problem = InductanceProblem::EnergyNotFinite;
    }
    if (problem) return Outcome<InductanceResult>::Failed(*problem);
    return Outcome<InductanceResult>::Finished(result);
}

std::string ProblemText(InductanceProblem problem, Language language) {
    const bool english = language == Language::English;
    switch (problem) {
    case InductanceProblem::TurnsNotPositive:
        return english ? "the turns per metre must be above 0" : "Las vueltas por metro deben ser positivas.";
    case InductanceProblem::RadiusNotPositive:
        return english ? "the radius must be above 0" : "El radio debe ser positivo.";
    case InductanceProblem::LengthNotPositive:
        return english ? "the length must be above 0" : "La longitud debe ser positiva.";
    case InductanceProblem::CurrentNotFinite:
        return english ? "the current must be finite" : "La corriente debe ser un número finito.";
    case InductanceProblem::WireNotPositive:
        return english ? "the wire's diameter must be above 0" : "El diámetro del hilo debe ser positivo.";
    case InductanceProblem::WireThickerThanPitch:
        return english ? "the wire is thicker than the pitch 1/n: its turns would overlap"
                       : "El hilo es más grueso que el paso 1/n: las vueltas se solaparían.";
    case InductanceProblem::InductanceNotFinite:
        return english ? "the inductance is beyond the range of double numbers"
                       : "La inductancia sale del rango de los números de doble precisión.";
    case InductanceProblem::EnergyNotFinite:
        return english ? "the energy ½·L·I² is beyond the range of double numbers"
                       : "La energía ½·L·I² sale del rango de los números de doble precisión.";
    }
    return {};
}

std::string RefusalText(ModelRefusal refusal, Language language) {
    const bool english = language == Language::English;
    switch (refusal) {
    case ModelRefusal::HelixBeyondTimeBudget:
        return english ? "too many turns for the helix's integral within 50 ms"
                       : "demasiadas vueltas para la integral de la hélice en 50 ms";
    case ModelRefusal::HelixWireNotBelowRadius:
        return english ? "the wire is as thick as the radius or thicker: the thin-wire integral does not hold"
                       : "el hilo es tan grueso como el radio o más: la integral de hilo fino no vale";
    case ModelRefusal::HelixWireNotLongerThanThick:
        return english ? "the wire is no longer than it is thick" : "el hilo no es más largo que grueso";
    case ModelRefusal::RosaBelowOneTurn:
        return english ? "fewer than one turn: Rosa's corrections count whole turns"
                       : "menos de una vuelta: las correcciones de Rosa cuentan vueltas enteras";
    case ModelRefusal::RosaNotPositive:
        return english ? "Rosa's corrections exceed the sheet's inductance: the pitch is too open"
                       : "las correcciones de Rosa superan la inductancia de la lámina: el paso es demasiado abierto";
    case ModelRefusal::WireThickerThanPitch:
        return english ? "the wire is thicker than the pitch 1/n: its turns would overlap"
                       : "el hilo es más grueso que el paso 1/n: las vueltas se solaparían";
    }
    return {};
}

}  // namespace trazemo::models

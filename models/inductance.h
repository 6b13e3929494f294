#pragma once
// The winding's inductance by six models side by side, always in this order:
// the helix itself (the reference), Rosa's round-wire winding, Nagaoka's
// current sheet, and the approximations a student meets (Lundin, Wheeler, the
// long solenoid); each with its difference from the helix and the energy
// ½·L·I² it stores. N = n·l turns, not necessarily a whole number.

#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "models/outcome.h"
#include "models/reason.h"
#include "models/winding.h"

namespace trazemo::models {

enum class InductanceModel : std::uint8_t { Helix, Rosa, Nagaoka, Lundin, Wheeler, Long };
inline constexpr std::array<InductanceModel, 6> kInductanceModels{InductanceModel::Helix,   InductanceModel::Rosa,
                                                                  InductanceModel::Nagaoka, InductanceModel::Lundin,
                                                                  InductanceModel::Wheeler, InductanceModel::Long};

// The model's word in the CSV ("helix") and its Spanish name ("hélice").
struct InductanceModelNames {
    const char* id;
    const char* spanish;
};
const InductanceModelNames& NamesOf(InductanceModel model);

// The winding as typed (its step is not used) and the wire's diameter in mm.
struct InductanceRequest {
    Winding winding;
    double wireDiameterMm = 0;
};

// A close-wound insulated wire: 90 % of the pitch 1/n, in mm.
double DefaultWireDiameterMm(double turnsPerMetre);
// The calculator's winding with its default wire.
InductanceRequest DefaultInductanceRequest();

// Why the inductance cannot be given: the inputs, then results beyond the
// double range.
enum class InductanceProblem {
    TurnsNotPositive,
    RadiusNotPositive,
    LengthNotPositive,
    CurrentNotFinite,
    WireNotPositive,
    WireThickerThanPitch,
    InductanceNotFinite,
    EnergyNotFinite,
};
std::string ProblemText(InductanceProblem problem, Language language);
inline std::string FailureText(InductanceProblem problem, Language language, char) {
    return ProblemText(problem, language);
}

// Why one model has no value for a winding the others take: its formula says
// nothing there, or (the helix) it would take too long.
enum class ModelRefusal : std::uint8_t {
    HelixBeyondTimeBudget,  // predicted beyond kHelixBudgetSeconds
    HelixWireNotBelowRadius,  // d ≥ a: the thin-wire regularisation does not hold
    HelixWireNotLongerThanThick,  // the wire's length ℓ ≤ d
    RosaBelowOneTurn,     // N < 1: no turn for the corrections to count
    RosaNotPositive,      // the corrections exceed the sheet: an open pitch
    WireThickerThanPitch,  // the helix and Rosa, of a wire whose turns would overlap (ThickWire)
};
std::string RefusalText(ModelRefusal refusal, Language language);

struct InductanceRow {
    InductanceModel model = InductanceModel::Helix;
    std::optional<ModelRefusal> refusal;  // then no value in the row
    double henries = 0;
    double relativeToHelixPct = 0;  // (L − L_helix)/L_helix·100; none when the helix is refused
    double joules = 0;              // ½·L·I²
};

struct InductanceResult {
    std::array<InductanceRow, kInductanceModels.size()> rows{};
    double turns = 0;               // N = n·l
    double diameterOverLength = 0;  // 2a/l, the shape Nagaoka's K depends on
    const InductanceRow& Row(InductanceModel model) const { return rows[std::size_t(model)]; }
    bool HasHelix() const { return !Row(InductanceModel::Helix).refusal; }
};

// What the inputs are missing to be computed, or nothing.
std::optional<InductanceProblem> InputProblem(const InductanceRequest& request);

// What a wire thicker than the pitch makes of the inductance: a failure (the
// command line's), or the helix and Rosa refused and the four models of the
// sheet, which know no wire, given (the explorer's, while the wire is typed).
enum class ThickWire { Fails, RefusesTheWiresModels };

// The six models; a model the winding makes meaningless is refused in its
// row, the others given. Failed with the InductanceProblem; stopped once a
// stop is requested (the helix's integral checks it at every turn).
Outcome<InductanceResult> ComputeInductance(const InductanceRequest& request, const std::stop_token& stop = {},
                                            ThickWire thickWire = ThickWire::Fails);

}  // namespace trazemo::models

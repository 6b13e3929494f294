#pragma once
// The weighted least-squares fit of a model to a lab's measured points, by
// GSL's nonlinear least squares (Levenberg–Marquardt in a trust region; its
// Jacobian by forward differences). Free parameters out of the winding's
// current (A), the offset (cm: where the winding's middle sits on the file's
// Zo axis) and a background (mT added to the measured quantity). Weights are
// 1/u² when the table has u_mT; without it the weights are uniform and the
// covariance is scaled by χ²/ν, as the usual curve-fitting routines do.

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "models/coil.h"
#include "models/measurement_compare.h"
#include "models/measurement_table.h"
#include "models/model.h"
#include "models/reason.h"
#include "models/winding.h"

namespace trazemo::models {

enum class FitParameter : std::uint8_t { Current, Offset, Background };
inline constexpr FitParameter kFitParameters[] = {FitParameter::Current, FitParameter::Offset,
                                                  FitParameter::Background};

// A parameter's word on the command line and in the report ("current"), its
// unit ("A", "cm", "mT") and its Spanish name ("corriente").
struct FitParameterNames {
    const char* id;
    const char* unit;
    const char* spanish;
};
const FitParameterNames& NamesOf(FitParameter parameter);
std::optional<FitParameter> FitParameterById(std::string_view id);

// Which parameters are free.
struct FitChoice {
    bool current = false, offset = false, background = false;

    bool Has(FitParameter parameter) const;
    FitChoice With(FitParameter parameter) const;
    int Count() const { return int(current) + int(offset) + int(background); }
};

struct FitRequest {
    Winding winding;  // its current is where the fit starts, or the fixed current
    Model model = Model::Sheet;
    FitChoice free;
    // A coil system instead of the winding, at the winding's current (not 0
    // when the current is fitted): every coil's current scales with it.
    std::optional<CoilSystem> system = std::nullopt;
};

struct FittedParameter {
    FitParameter parameter;
    double value = 0;
    double uncertainty = 0;  // one standard deviation
};

struct FitResult {
    Winding winding;  // the fitted current
    Adjustment adjustment;
    std::optional<CoilSystem> system;  // the request's, its currents scaled to the fitted current
    std::vector<FittedParameter> parameters;  // the free ones, in the order of kFitParameters
    // Σ(r/u)²/ν with u_mT; without it Σr²/ν in mT², the residuals' variance.
    double chi2PerDof = 0;
    std::int64_t points = 0;
    int iterations = 0;
};

enum class FitProblem : std::uint8_t {
    NothingFree,          // no parameter to fit
    TooFewPoints,         // no more points than free parameters
    Winding,              // the model cannot be built from the winding
    NoModelValue,         // the model has no value at a point (on the sheet, off the axis for the formula, a fault)
    UncertaintyTooSmall,  // 1/u² beyond the double range
    NoConvergence,
    Undetermined,  // the points do not tell the parameters apart
    Stopped,
};

struct FitError {
    FitProblem problem = FitProblem::NothingFree;
    std::int64_t line = 0;                         // NoModelValue, UncertaintyTooSmall: the point's line
    Reason reason = Reason::None;                  // NoModelValue: why the model has no value there
    std::optional<WindingProblem> windingProblem;  // Winding
};

std::string FitErrorText(const FitError& error, Language language);

struct FitOutcome {
    std::optional<FitResult> result;
    std::optional<FitError> error;
};

// How a long fit (the helix) runs: until a stop is requested, telling its
// progress: each pass evaluates the model at every point.
struct FitControl {
    std::stop_token stop;
    std::function<void(int pass, std::int64_t done, std::int64_t total)> onProgress;
};

FitOutcome FitMeasurements(const MeasurementTable& table, const FitRequest& request, const FitControl& control = {});

}  // namespace trazemo::models

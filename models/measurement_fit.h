#pragma once
// The weighted least-squares fit of a model to a lab's measured points, by
// GSL's nonlinear least squares (Levenberg–Marquardt in a trust region; its
// Jacobian by forward differences). Free parameters out of the winding's
// current (A), the offset (cm: where the winding's middle sits on the file's
// Zo axis), a background (mT added to the measured quantity), and the
// winding's length and radius (cm), and a coil system's spacing (cm: the
// distance between its outer coils, see system_spacing.h). A fitted length
// keeps the winding's total turns N = n·L (a real coil's turns are counted,
// its length measured): the turns per metre become N/L. Weights are 1/u² when the table has u_mT;
// without it the weights are uniform and the covariance is scaled by χ²/ν, as
// the usual curve-fitting routines do. Two parameters whose correlation is
// beyond ±0.99 are not told apart by the points: such a fit is refused, naming
// them, since its values and uncertainties would mean nothing.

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
#include "models/outcome.h"
#include "models/reason.h"
#include "models/winding.h"

namespace trazemo::models {

enum class FitParameter : std::uint8_t { Current, Offset, Background, Length, Radius, Spacing };
inline constexpr FitParameter kFitParameters[] = {FitParameter::Current, FitParameter::Offset,
                                                  FitParameter::Background, FitParameter::Length,
                                                  FitParameter::Radius, FitParameter::Spacing};

// A parameter's word on the command line and in the report ("current"), its
// unit ("A", "cm", "mT"), its Spanish name ("corriente") and that name with
// its article, for sentences ("la corriente").
struct FitParameterNames {
    const char* id;
    const char* unit;
    const char* spanish;
    const char* spanishWithArticle;
};
const FitParameterNames& NamesOf(FitParameter parameter);
std::optional<FitParameter> FitParameterById(std::string_view id);

// Which parameters are free.
struct FitChoice {
    bool current = false, offset = false, background = false, length = false, radius = false, spacing = false;

    bool Has(FitParameter parameter) const;
    FitChoice With(FitParameter parameter) const;
    int Count() const {
        return int(current) + int(offset) + int(background) + int(length) + int(radius) + int(spacing);
    }
};

struct FitRequest {
    Winding winding;  // its current, length and radius are where the fit starts, or the fixed values
    Model model = Model::Sheet;
    FitChoice free;
    // A coil system instead of the winding: its fitted current is its first
    // coil's that carries one (SystemCurrent), every coil's current scaled
    // with it, and the winding's current plays no part; its spacing is where a
    // fitted spacing starts.
    std::optional<CoilSystem> system = std::nullopt;
};

// The current a system's fit reports: that of its first coil with a current
// other than 0; 0 when no coil carries one.
double SystemCurrent(const CoilSystem& system);

struct FittedParameter {
    FitParameter parameter;
    double value = 0;
    double uncertainty = 0;  // one standard deviation
};

struct FitResult {
    Model model = Model::Sheet;  // the model fitted
    Winding winding;  // the fitted current and geometry (the turns per metre N/L with a fitted length)
    Adjustment adjustment;
    std::optional<CoilSystem> system;  // the request's, its currents scaled to the fitted current, at the fitted spacing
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
    Undetermined,  // the points do not determine a parameter at all
    Correlated,    // two parameters' correlation beyond ±0.99: the points cannot tell them apart
    GeometryOfSystem,  // a coil system's length or radius: its coils are each their own
    SpacingOfWinding,  // the spacing of the single winding
    SpacingOfSystem,   // the spacing of a system that has none (system_spacing.h)
    CurrentOfSystem,   // a system none of whose coils carries a current
};

struct FitError {
    FitProblem problem = FitProblem::NothingFree;
    std::int64_t line = 0;                         // NoModelValue, UncertaintyTooSmall: the point's line
    Reason reason = Reason::None;                  // NoModelValue: why the model has no value there
    std::optional<SpecProblem> windingProblem;  // Winding: in the typed coils' words
    // Correlated: the pair and their correlation.
    FitParameter first = FitParameter::Current, second = FitParameter::Current;
    double correlation = 0;
};

// Beyond this |correlation| two fitted parameters are not told apart.
inline constexpr double kMaxCorrelation = 0.99;

// The reason in the language; a number in it (a correlation) with
// `separator`, by default the language's ('.' in English, ',' in Spanish).
std::string FitErrorText(const FitError& error, Language language, char separator = 0);
inline std::string FailureText(const FitError& error, Language language, char separator) {
    return FitErrorText(error, language, separator);
}

// What a fit with the model is called: "fit with the current sheet",
// "ajuste con la lámina de corriente".
std::string FitName(Model model, Language language);

// How a long fit (the helix) runs: until a stop is requested, telling its
// progress: each pass evaluates the model at every point.
struct FitControl {
    std::stop_token stop;
    std::function<void(int pass, std::int64_t done, std::int64_t total)> onProgress;
};

// The fit; failed with its FitError (or as ComputeFields, for a system the
// helix cannot sum); stopped once a stop is requested, also in the middle of
// a pass.
Outcome<FitResult> FitMeasurements(const MeasurementTable& table, const FitRequest& request,
                                   const FitControl& control = {});

}  // namespace trazemo::models

#include "profile/option_readers.h"

#include <charconv>

#include "compute/errors.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"
#include "models/field_map.h"
#include "models/system_helix.h"

namespace trazemo::profile {

namespace {

constexpr int kMaxPoints = 1000000;
constexpr int kMaxSteps = 1000;

bool ReadAxis(Arguments& arguments, const char* name, models::Axis& target) {
    if (!arguments.IsSet(name)) return true;
    std::string problem;
    const std::optional<models::Axis> axis = ParseCoordinate(arguments.Text(name), problem);
    if (!axis) return arguments.Expected(name, QString::fromStdString(problem));
    target = *axis;
    return true;
}

// A grid's axis: a range of at least two points with its ends apart.
bool GridAxisProblem(const models::Axis& axis, const char* name, Arguments& arguments) {
    if (axis.count >= 2 && axis.from != axis.to) return false;
    arguments.Fail(QStringLiteral("--zo and --ro expect a grid, %1: a range FROM:TO:COUNT of at least two points "
                                  "with FROM and TO apart")
                       .arg(QLatin1String(name)));
    return true;
}

}  // namespace

std::optional<models::Axis> ParseCoordinate(std::string_view text, std::string& problem) {
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos) {
        const std::optional<double> value = ParseTypedNumber(text);
        if (!value) {
            problem = "a number or FROM:TO:COUNT";
            return std::nullopt;
        }
        return models::Axis::At(*value);
    }
    const std::size_t second = text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
        problem = "FROM:TO:COUNT, three parts";
        return std::nullopt;
    }
    const std::optional<double> from = ParseTypedNumber(text.substr(0, first));
    const std::optional<double> to = ParseTypedNumber(text.substr(first + 1, second - first - 1));
    if (!from || !to) {
        problem = "numbers for FROM and TO in FROM:TO:COUNT";
        return std::nullopt;
    }
    const std::string_view countText = text.substr(second + 1);
    int count = 0;
    const auto [end, error] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    if (error != std::errc() || end != countText.data() + countText.size() || count < 1 || count > kMaxPoints) {
        problem = "a whole number of points from 1 to 1000000 as COUNT in FROM:TO:COUNT";
        return std::nullopt;
    }
    return models::Axis::Range(*from, *to, count);
}

std::optional<models::StepSweep> ParseStepSweep(std::string_view text) {
    std::string problem;
    const std::optional<models::Axis> range = ParseCoordinate(text, problem);
    if (!range || !range->swept || !(range->from > 0) || !(range->to > 0) || range->count < 2 ||
        range->count > kMaxSteps)
        return std::nullopt;
    return models::StepSweep{range->from, range->to, range->count};
}

bool ReadPoints(Arguments& arguments, ProfileOptions& options) {
    models::PointSet& points = options.request.points;
    if (!ReadAxis(arguments, "zo", points.zo) || !ReadAxis(arguments, "ro", points.ro)) return false;
    // A system's map without --zo and --ro: the grid around every coil.
    if (options.coilSystem && arguments.IsSet("plot") && !arguments.IsSet("zo") && !arguments.IsSet("ro") &&
        !arguments.IsSet("measured"))
        points = models::SystemGrid(options.request.system);
    // Both ranges make a grid: each of at least two points, not too many in all.
    if (points.IsGrid()) {
        if (GridAxisProblem(points.zo, "Zo", arguments) || GridAxisProblem(points.ro, "Ro", arguments)) return false;
        if (points.Count() > models::kMaxGridPoints)
            return arguments.Fail(QStringLiteral("--zo and --ro expect a grid, a grid of at most %1 points")
                                      .arg(models::kMaxGridPoints));
    }
    if (arguments.IsSet("step-sweep")) {
        options.stepSweep = ParseStepSweep(arguments.Text("step-sweep"));
        if (!options.stepSweep)
            return arguments.Expected(
                "step-sweep", QStringLiteral("FROM:TO:COUNT with FROM and TO above 0 and COUNT from 2 to 1000"));
        if (arguments.IsSet("step") || arguments.IsSet("models") || arguments.IsSet("relative"))
            return arguments.Fail(QStringLiteral("--step-sweep expects no --step, --models or --relative beside it"));
        if (points.zo.swept || points.ro.swept)
            return arguments.Fail(QStringLiteral("--step-sweep expects one point: --zo and --ro as single values"));
        if (options.coilSystem)
            return arguments.Fail(QStringLiteral("--step-sweep expects the winding's options, not a coil system"));
        SetStep(options, options.stepSweep->Finest());  // the sample count checked last
    }
    return true;
}

namespace {

// The sum of a winding takes 2·π·n·L/step samples; the window counts them in
// 32 bits (ExpectedSampleCount), so that a count beyond that range comes
// round to a small one. The tools sum every sample: they take the sums whose
// true count fits those 32 bits, which the message states.
bool SumFits(const models::Winding& w) { return models::HelixSumFits(models::SolenoidOf(w), w.step); }

bool StepRefused(Arguments& arguments) {
    return arguments.Fail(QStringLiteral("--step expects a step that gives at most 2147483647 samples, not '%1'")
                              .arg(arguments.IsSet("step") ? arguments.Value("step") : QStringLiteral("0.01")));
}

// Each solenoid's sum, when the helix is asked for, within the same bound.
bool CheckSystemSampleCount(Arguments& arguments, const ProfileOptions& options) {
    if (!options.request.models.helix) return true;
    for (const models::Coil& coil : options.request.system.coils)
        if (!models::HelixSumFits(coil, options.request.helixStep)) return StepRefused(arguments);
    return true;
}

}  // namespace

bool CheckSampleCount(Arguments& arguments, const ProfileOptions& options) {
    if (options.coilSystem) return CheckSystemSampleCount(arguments, options);
    if (SumFits(options.winding)) return true;
    if (options.stepSweep)
        return arguments.Expected("step-sweep", QStringLiteral("steps that give at most 2147483647 samples"));
    return StepRefused(arguments);
}

}  // namespace trazemo::profile

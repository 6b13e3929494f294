#include "inductance/inductance_tool.h"

#include "inductance/inductance_options.h"
#include "models/coil_inductance.h"
#include "models/coil_inductance_csv.h"
#include "models/inductance_csv.h"

namespace trazemo::inductance {

namespace {

constexpr const char* kName = "trazemo-inductance";

using models::InductanceProblem;

// The options a refusal of the models is about.
const char* OptionsOf(InductanceProblem problem) {
    switch (problem) {
    case InductanceProblem::TurnsNotPositive: return "--turns";
    case InductanceProblem::RadiusNotPositive: return "--radius";
    case InductanceProblem::LengthNotPositive: return "--length";
    case InductanceProblem::CurrentNotFinite: return "--current";
    case InductanceProblem::WireNotPositive:
    case InductanceProblem::WireThickerThanPitch: return "--wire-diameter";
    case InductanceProblem::InductanceNotFinite: return "--turns, --radius and --length";
    case InductanceProblem::EnergyNotFinite: return "--current";
    }
    return "";
}

}  // namespace

int RunInductanceTool(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    const InductanceCommandLine commandLine = ParseInductanceCommandLine(arguments);
    if (const std::optional<int> answered = options::AnswerWithoutRunning(commandLine, kName, out, err, kRefused))
        return *answered;
    const InductanceOptions& options = *commandLine.options;
    if (options.coils) {
        const models::CoilSystem system = models::SystemOf(*options.coils, options.request.winding.current);
        // Nothing stops it, and a system's values carry their own problems.
        out << models::CoilInductanceCsv(models::InductanceOf(system).Value(), options.fullDigits);
        out.flush();
        return kSuccess;
    }
    // Nothing stops it: it finishes, or fails with the models' refusal.
    const models::Outcome<models::InductanceResult> outcome = models::ComputeInductance(options.request);
    if (!outcome.IsFinished()) {
        const InductanceProblem problem = *outcome.Why().As<InductanceProblem>();
        err << kName << ": " << OptionsOf(problem) << ": " << outcome.Why().Text(models::Language::English) << '\n';
        return kRefused;
    }
    out << models::InductanceCsv(outcome.Value(), options.fullDigits,
                                 models::CsvFormatFor(options.decimalComma ? ',' : '.'));
    out.flush();
    return kSuccess;
}

}  // namespace trazemo::inductance

#include "profile/option_readers.h"

#include "models/measurement_fit.h"
#include "models/system_helix.h"
#include "options/comma_list.h"

namespace trazemo::profile {

std::optional<models::ModelSet> ParseModels(std::string_view text) {
    return options::ParseCommaList<models::ModelSet>(text, models::ModelById);
}

namespace {

// A coil system's models: the sheet unless told otherwise (the helix needs
// solenoids, the formula the axis), the helix refused with the coil it cannot sum.
bool ReadSystemModels(Arguments& arguments, ProfileOptions& options) {
    models::ModelSet& set = options.request.models;
    if (!set.Any()) set.sheet = true;
    options.relative = arguments.IsSet("relative");
    if (options.relative && !(set.helix && (set.sheet || set.ideal)))
        return arguments.Fail(QStringLiteral("--relative expects --models with helix and sheet or ideal"));
    // Told before the file is read; the fit itself refuses the same.
    if (options.fit && models::SystemCurrent(options.request.system) == 0) {
        models::FitError noCurrent;
        noCurrent.problem = models::FitProblem::CurrentOfSystem;
        return arguments.Fail(QStringLiteral("--fit: %1").arg(
            QString::fromStdString(models::FitErrorText(noCurrent, models::Language::English))));
    }
    if (set.helix)
        if (const std::optional<models::HelixRefusal> refusal = models::HelixRefusalOf(options.request.system))
            return arguments.Fail(QStringLiteral("--models helix does not apply to this system: %1")
                                      .arg(QString::fromStdString(
                                          models::HelixRefusalText(*refusal, models::Language::English))));
    return true;
}

}  // namespace

bool ReadModels(Arguments& arguments, ProfileOptions& options) {
    models::ModelSet& set = options.request.models;
    if (arguments.IsSet("models")) {
        const std::optional<models::ModelSet> parsed = ParseModels(arguments.Text("models"));
        if (!parsed) return arguments.Expected("models", QStringLiteral("a comma-separated list of helix, sheet and ideal"));
        if (!arguments.ListOnce("models")) return false;
        set = *parsed;
    }
    if (options.coilSystem) return ReadSystemModels(arguments, options);
    if (options.IsGrid() && !set.Any()) set.helix = true;
    // The measured points are compared with the exact sheet unless told otherwise.
    if (!options.measuredFile.isEmpty() && !set.Any()) set.sheet = true;
    options.relative = arguments.IsSet("relative");
    if (options.relative && !(set.helix && (set.sheet || set.ideal)))
        return arguments.Fail(QStringLiteral("--relative expects --models with helix and sheet or ideal"));
    // The sheet and the step sweep's comparison need a cylinder to lie on.
    const models::Winding& w = options.winding;
    const bool sheet = set.sheet || options.stepSweep;
    const QString user = options.stepSweep ? QStringLiteral("step-sweep") : QStringLiteral("models");
    if (sheet && (w.radiusCm == 0 || w.lengthCm == 0))
        return arguments.Fail(QStringLiteral("--%1 expects a radius and a length above 0 for the current sheet").arg(user));
    // ... and one the models can build: a radius and a length that stay above
    // 0 in metres, a surface current n·I within the double range.
    const std::optional<models::SpecProblem> problem = models::ProblemFor(w, models::Model::Sheet);
    if (sheet && problem)
        return arguments.Fail(QStringLiteral("--%1 expects a winding whose current sheet can be built: %2")
                                  .arg(user, QString::fromStdString(
                                                 ProblemText(*problem, models::SpecKind::Solenoid, models::Language::English))));
    // The map's field lines are the current sheet's.
    if (options.IsGrid() && arguments.IsSet("plot") && problem)
        return arguments.Fail(QStringLiteral("--plot of a grid expects a radius and a length above 0 and a finite "
                                             "product of turns and current for the field lines"));
    return true;
}

}  // namespace trazemo::profile

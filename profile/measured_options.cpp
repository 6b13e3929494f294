#include "profile/option_readers.h"

#include <cmath>

#include "options/comma_list.h"

namespace trazemo::profile {

std::optional<models::FitChoice> ParseFitChoice(std::string_view text) {
    return options::ParseCommaList<models::FitChoice>(text, models::FitParameterById);
}

bool ReadMeasured(Arguments& arguments, ProfileOptions& options) {
    if (!arguments.IsSet("measured")) {
        if (arguments.IsSet("fit") || arguments.IsSet("fit-report") || arguments.IsSet("origin"))
            return arguments.Fail(QStringLiteral("--fit, --fit-report and --origin expect --measured"));
        return true;
    }
    if (arguments.IsSet("zo") || arguments.IsSet("ro") || arguments.IsSet("step-sweep"))
        return arguments.Fail(
            QStringLiteral("--measured expects no --zo, --ro or --step-sweep beside it: the "
                           "points are the file's"));
    options.measuredFile = arguments.Value("measured");
    if (options.measuredFile.isEmpty()) return arguments.Expected("measured", QStringLiteral("a file name"));
    if (arguments.IsSet("origin")) {
        double origin = 0;
        if (!arguments.Number("origin", origin, QStringLiteral("a position in cm from -1000000 to 1000000"),
                              [](double v) { return std::fabs(v) <= models::kMaxOriginCm; }))
            return false;
        options.originCm = origin;
    }
    if (arguments.IsSet("fit")) {
        if (!arguments.ListOnce("fit")) return false;
        options.fit = ParseFitChoice(arguments.Text("fit"));
        if (!options.fit)
            return arguments.Expected("fit",
                                      QStringLiteral("a comma-separated list of current, offset, background, length, radius and spacing"));
    }
    if (arguments.IsSet("fit-report")) {
        if (!options.fit) return arguments.Fail(QStringLiteral("--fit-report expects --fit"));
        options.fitReportFile = arguments.Value("fit-report");
        if (options.fitReportFile.isEmpty()) return arguments.Expected("fit-report", QStringLiteral("a file name"));
    }
    return true;
}

}  // namespace trazemo::profile

#include "profile/profile_tool.h"

#include <string>
#include <vector>

#include "profile/profile_options.h"
#include "profile/profile_plot.h"
#include "profile/profile_run.h"
#include "profile/terminal_progress.h"

namespace trazemo::profile {

namespace {

constexpr const char* kName = "trazemo-profile";

std::string Coordinates(const PointResult& point) {
    return "Zo = " + PlainNumber(point.zoCm) + " cm, Ro = " + PlainNumber(point.roCm) + " cm";
}

}  // namespace

int RunProfileTool(const QStringList& arguments, std::ostream& out, std::ostream& err, bool showProgress,
                   const std::function<void()>& prepareGraphics) {
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (!commandLine.error.isEmpty()) {
        err << kName << ": " << commandLine.error.toStdString() << " (see --help)\n";
        return kBadArguments;
    }
    if (!commandLine.options) {
        out << commandLine.print.toStdString();
        return kSuccess;
    }
    const ProfileOptions& options = *commandLine.options;

    int status = kSuccess;
    std::vector<PointResult> points;
    if (!options.plotFile.isEmpty()) points.reserve(static_cast<std::size_t>(options.PointCount()));
    out << CsvHeader() << '\n';
    {
        TerminalProgress progress(err, showProgress, options.PointCount());
        ComputeProfile(options, 0, [&](int index, const PointResult& point) {
            out << CsvLine(point, options.fullDigits) << '\n';
            if (!point.field) {
                progress.Report(std::string(kName) + ": " + Coordinates(point) + ": " + point.fault);
                status = kSomePointsFailed;
            }
            if (!options.plotFile.isEmpty()) points.push_back(point);
            progress.Update(index + 1);
        });
    }
    out.flush();

    if (!options.plotFile.isEmpty()) {
        if (prepareGraphics) prepareGraphics();
        QString error;
        if (!WritePlot(options, points, error)) {
            err << kName << ": " << error.toStdString() << '\n';
            status = kSomePointsFailed;
        }
    }
    return status;
}

}  // namespace trazemo::profile

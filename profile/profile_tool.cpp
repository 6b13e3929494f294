#include "profile/profile_tool.h"

#include <string>
#include <vector>

#include "profile/convergence_plot.h"
#include "profile/model_plot.h"
#include "profile/model_run.h"
#include "profile/profile_options.h"
#include "profile/profile_plot.h"
#include "profile/profile_run.h"
#include "profile/step_sweep.h"
#include "profile/terminal_progress.h"

namespace trazemo::profile {

namespace {

constexpr const char* kName = "trazemo-profile";

std::string Coordinates(const PointResult& point) {
    return "Zo = " + PlainNumber(point.zoCm) + " cm, Ro = " + PlainNumber(point.roCm) + " cm";
}

// Draws the plot once the table is written; a failure is reported and makes
// the exit status 1.
void Plot(const std::function<void()>& prepareGraphics, std::ostream& err, int& status,
          const std::function<bool(QString&)>& write) {
    if (prepareGraphics) prepareGraphics();
    QString error;
    if (!write(error)) {
        err << kName << ": " << error.toStdString() << '\n';
        status = kSomePointsFailed;
    }
}

// The helix sum for every step at one point, then the table: the finest step,
// which every line is compared with, is known only at the end.
int RunConvergence(const ProfileOptions& options, std::ostream& out, std::ostream& err, bool showProgress,
                   const std::function<void()>& prepareGraphics) {
    ConvergenceResult result;
    {
        TerminalProgress progress(err, showProgress, 0);
        result = ComputeConvergence(options, [&](std::int64_t done, std::int64_t total) {
            progress.SetTotal(total);
            progress.Update(done);
        });
    }
    int status = kSuccess;
    out << ConvergenceCsvHeader() << '\n';
    for (const std::string& line : ConvergenceCsvLines(result, options.fullDigits)) out << line << '\n';
    for (const StepPoint& step : result.steps)
        if (!step.helix.field) {
            err << kName << ": step " << PlainNumber(step.step) << " rad: " << step.helix.fault << '\n';
            status = kSomePointsFailed;
        }
    out.flush();
    if (!options.plotFile.isEmpty())
        Plot(prepareGraphics, err, status, [&](QString& error) { return WriteConvergencePlot(options, result, error); });
    return status;
}

// Every point by the models asked for.
int RunModels(const ProfileOptions& options, std::ostream& out, std::ostream& err, bool showProgress,
              const std::function<void()>& prepareGraphics) {
    int status = kSuccess;
    std::vector<ModelPoint> points;
    if (!options.plotFile.isEmpty()) points.reserve(static_cast<std::size_t>(options.PointCount()));
    out << ModelCsvHeader(options) << '\n';
    {
        TerminalProgress progress(err, showProgress, options.PointCount());
        ComputeModelProfile(options, 0, [&](int index, const ModelPoint& point) {
            out << ModelCsvLine(options, point) << '\n';
            if (options.models.helix && !point.helix.field) {
                progress.Report(std::string(kName) + ": " + Coordinates(point.helix) + ": " + point.helix.fault);
                status = kSomePointsFailed;
            }
            if (!options.plotFile.isEmpty()) points.push_back(point);
            progress.Update(index + 1);
        });
    }
    out.flush();
    if (!options.plotFile.isEmpty())
        Plot(prepareGraphics, err, status, [&](QString& error) { return WriteModelPlot(options, points, error); });
    return status;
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
    if (options.stepSweep) return RunConvergence(options, out, err, showProgress, prepareGraphics);
    if (options.models.Any()) return RunModels(options, out, err, showProgress, prepareGraphics);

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

    if (!options.plotFile.isEmpty())
        Plot(prepareGraphics, err, status, [&](QString& error) { return WritePlot(options, points, error); });
    return status;
}

}  // namespace trazemo::profile

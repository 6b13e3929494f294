#include "profile/profile_tool.h"

#include <string>
#include <vector>

#include "models/csv.h"
#include "models/field_map.h"
#include "models/field_run.h"
#include "models/ideal_curve.h"
#include "models/map_lines.h"
#include "models/step_sweep.h"
#include "plot/convergence_plot.h"
#include "plot/field_map_plot.h"
#include "plot/model_plot.h"
#include "plot/profile_plot.h"
#include "profile/measured_run.h"
#include "profile/profile_options.h"
#include "profile/terminal_progress.h"
#include "profile/tool_output.h"

namespace trazemo::profile {

namespace {

std::string Coordinates(double zoCm, double roCm) {
    return "Zo = " + models::CoordinateText(zoCm) + " cm, Ro = " + models::CoordinateText(roCm) + " cm";
}

// The helix sum for every step at one point, then the table: the finest step,
// which every line is compared with, is known only at the end.
int RunConvergence(const ProfileOptions& options, std::ostream& out, std::ostream& err, bool showProgress,
                   const std::function<void()>& prepareGraphics) {
    const models::Winding& winding = options.winding;
    const models::PointSet& points = options.Points();
    std::optional<models::Outcome<models::ConvergenceResult>> sweep;
    {
        TerminalProgress progress(err, showProgress, 0);
        sweep = models::ComputeConvergence(
            {winding, points.At(0), *options.stepSweep}, {},
            [&](std::int64_t done, std::int64_t total) {
                progress.SetTotal(total);
                progress.Update(done);
            });
    }
    if (!sweep->IsFinished()) return ReportUnfinished(*sweep, err);
    const models::ConvergenceResult* result = &sweep->Value();
    int status = kSuccess;
    out << models::ConvergenceCsvHeader(options.Format()) << '\n';
    for (const std::string& line : models::ConvergenceCsvLines(*result, options.fullDigits, options.Format()))
        out << line << '\n';
    for (const models::StepPoint& step : result->steps)
        if (!step.helix.bt.value) {
            err << kName << ": step " << models::CoordinateText(step.step)
                << " rad: " << models::ReasonText(step.helix.bt.reason, models::Language::English) << '\n';
            status = kSomePointsFailed;
        }
    out.flush();
    if (!options.plotFile.isEmpty())
        Plot(prepareGraphics, err, status, [&](QString& error) {
            return plot::WriteConvergencePlot(winding, *result, PictureOf(options), error);
        });
    return status;
}

// What the run keeps of its points for the plot: a line's points whole, a
// grid's the mapped model's field alone.
struct Kept {
    std::vector<models::FieldPoint> line;
    models::FieldMap map;
};

}  // namespace

int RunProfileTool(const QStringList& arguments, std::ostream& out, std::ostream& err, bool showProgress,
                   const std::function<void()>& prepareGraphics) {
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (const std::optional<int> answered = options::AnswerWithoutRunning(commandLine, kName, out, err, kBadArguments))
        return *answered;
    const ProfileOptions& options = *commandLine.options;
    if (options.stepSweep) return RunConvergence(options, out, err, showProgress, prepareGraphics);
    if (!options.measuredFile.isEmpty()) return RunMeasured(options, out, err, showProgress, prepareGraphics);

    const models::FieldRequest& request = options.request;
    const models::CsvColumns columns = options.Columns();
    // The window's own columns are the helix's sum.
    models::FieldRequest run = request;
    if (!run.models.Any()) run.models.helix = true;
    const bool plot = !options.plotFile.isEmpty();
    // A grid's map draws the first model asked for: the helix, else the sheet.
    const bool map = plot && options.IsGrid();
    const models::Model mapped = request.models.helix ? models::Model::Helix : models::Model::Sheet;
    Kept kept;
    kept.map = models::MapOf(request, mapped);
    if (map) kept.map.fields.reserve(std::size_t(request.points.Count()));
    else if (plot) kept.line.reserve(std::size_t(request.points.Count()));

    int status = kSuccess;
    std::string csv = models::CsvHeader(columns) + '\n';
    std::optional<models::Outcome<>> computed;
    {
        TerminalProgress progress(err, showProgress, request.points.Count());
        computed = models::ComputeFields(run, {}, [&](std::int64_t index, const models::FieldPoint& point) {
            models::AppendCsvLine(csv, columns, point);
            csv += '\n';
            WriteWhenFull(csv, out);
            if (run.models.helix && !point.helix.bt.value) {
                progress.Report(std::string(kName) + ": " + Coordinates(point.at.zCm, point.at.rhoCm) + ": " +
                                models::ReasonText(point.helix.bt.reason, models::Language::English));
                status = kSomePointsFailed;
            }
            if (map) kept.map.fields.push_back(point.Of(mapped));
            else if (plot) kept.line.push_back(point);
            progress.Update(index + 1);
        });
    }
    out.write(csv.data(), std::streamsize(csv.size()));
    out.flush();
    if (!computed->IsFinished()) return ReportUnfinished(*computed, err);
    if (!plot) return status;

    Plot(prepareGraphics, err, status, [&](QString& error) {
        if (map) {
            // For the outline of uniform field; without a centre the map has none.
            static_cast<void>(models::AddCentre(kept.map));
            plot::MapPlotOptions mapOptions;
            mapOptions.quantity = options.mapQuantity;
            mapOptions.size = options.plotSize;
            mapOptions.uniformityPercent = options.uniformityPercent;
            const models::MapLines lines = models::MapLinesOf(kept.map, plot::LinesToCompute(kept.map, mapOptions));
            return plot::WriteFieldMap(kept.map, lines, mapOptions, options.plotFile, error);
        }
        if (request.models.Any()) return plot::WriteModelPlot(request, kept.line, PictureOf(options), error);
        return plot::WritePlot(request, kept.line, models::IdealAxisCurve(options.winding, request.points),
                               PictureOf(options), error);
    });
    return status;
}

}  // namespace trazemo::profile

#include "profile/measured_run.h"

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "models/measured_curve.h"
#include "models/measurement_csv.h"
#include "models/measurement_fit.h"
#include "models/measurement_table.h"
#include "plot/chart_file.h"
#include "plot/measured_plot.h"
#include "profile/profile_tool.h"
#include "profile/terminal_progress.h"
#include "profile/tool_output.h"

namespace trazemo::profile {

namespace {

// The models' curves in a plot: finer than most labs' points.
constexpr int kCurvePoints = 400;

constexpr models::Language kEnglish = models::Language::English;

// The fit with the progress bar counting each pass over the points.
models::Outcome<models::FitResult> Fit(const ProfileOptions& options, const models::MeasurementTable& table, std::ostream& err,
                       bool showProgress) {
    TerminalProgress progress(err, showProgress, std::int64_t(table.points.size()));
    models::FitControl control;
    control.onProgress = [&](int, std::int64_t done, std::int64_t total) {
        progress.SetTotal(total);
        progress.Update(done);
    };
    const models::FitRequest request{options.winding, *options.request.models.First(), *options.fit,
                                     options.coilSystem ? std::optional(options.request.system) : std::nullopt};
    return models::FitMeasurements(table, request, control);
}

}  // namespace

int RunMeasured(const ProfileOptions& options, std::ostream& out, std::ostream& err, bool showProgress,
                const std::function<void()>& prepareGraphics) {
    const std::string path = options.measuredFile.toLocal8Bit().toStdString();
    models::TableReading reading = models::ReadMeasurementFile(path);
    if (reading.error) {
        err << kName << ": " << models::TableErrorText(*reading.error, kEnglish) << '\n';
        return kBadArguments;
    }
    // The points counted from the winding's middle when the file's origin is elsewhere.
    const models::MeasurementTable table =
        options.originCm ? models::WithOrigin(*reading.table, *options.originCm) : std::move(*reading.table);
    const models::ModelSet& models = options.request.models;

    plot::MeasuredPlotData kept;
    kept.table = &table;
    const models::FieldRequest& request = options.request;
    kept.comparison = {request.system, models, {}, request.helixStep, request.typedWinding};
    std::optional<models::FitResult> fit;
    if (options.fit) {
        models::Outcome<models::FitResult> outcome = Fit(options, table, err, showProgress);
        if (!outcome.IsFinished()) return ReportUnfinished(outcome, err, path);
        fit = std::move(outcome).Value();
        kept.comparison = fit->system ? models::Comparison{*fit->system, models, {}, options.winding.step, std::nullopt}
                                      : models::ComparisonOf(fit->winding, models);
        kept.comparison.adjustment = fit->adjustment;
        kept.fit = &*fit;
    }

    const bool plot = !options.plotFile.isEmpty();
    if (plot) kept.points.reserve(table.points.size());
    const models::CsvColumns columns = options.Columns();
    int status = kSuccess;
    models::MeasuredCsvForm form;
    if (fit && options.fit->background) form.backgroundMilliTesla = fit->adjustment.backgroundMilliTesla;
    std::string csv = models::MeasuredCsvHeader(columns, table, form) + '\n';
    std::optional<models::Outcome<>> compared;
    {
        TerminalProgress progress(err, showProgress, std::int64_t(table.points.size()));
        compared = models::CompareWithMeasurements(
            table, kept.comparison, {}, [&](std::int64_t index, const models::ComparedPoint& point) {
                models::AppendMeasuredCsvLine(csv, columns, form, point);
                csv += '\n';
                WriteWhenFull(csv, out);
                if (models.helix && !point.fields.helix.bt.value) {
                    progress.Report(std::string(kName) + ": " + path + ", line " +
                                    std::to_string(point.measured->line) + ": " +
                                    models::ReasonText(point.fields.helix.bt.reason, kEnglish));
                    status = kSomePointsFailed;
                }
                if (plot) kept.points.push_back(point);
                progress.Update(index + 1);
            });
    }
    out.write(csv.data(), std::streamsize(csv.size()));
    out.flush();
    if (!compared->IsFinished()) return ReportUnfinished(*compared, err, path);

    if (fit && !options.fitReportFile.isEmpty()) {
        const std::string report = models::FitReportCsv(*fit, options.fullDigits, options.Format());
        if (!plot::WriteWhole(options.fitReportFile, QByteArray::fromStdString(report))) {
            err << kName << ": cannot write the fit report to '" << options.fitReportFile.toStdString() << "'\n";
            status = kSomePointsFailed;
        }
    }
    if (plot) {
        models::Outcome<std::vector<models::FieldPoint>> curve =
            models::MeasuredCurve(table, kept.comparison, kCurvePoints);
        if (!curve.IsFinished()) return ReportUnfinished(curve, err, path);
        kept.line = models::LineOf(table);
        kept.curve = std::move(curve).Value();
        kept.atPoints = models::FieldsWithBackground(kept.points, table.quantity, kept.comparison.adjustment);
        Plot(prepareGraphics, err, status,
             [&](QString& error) { return plot::WriteMeasuredPlot(kept, PictureOf(options), error); });
    }
    return status;
}

}  // namespace trazemo::profile

#include "explorer/profile_tab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "explorer/background_job.h"
#include "explorer/chart_column.h"
#include "explorer/csv_comments.h"
#include "explorer/chart_view.h"
#include "explorer/job_progress.h"
#include "explorer/map_region.h"
#include "explorer/measurement_panel.h"
#include "explorer/spanish_text.h"
#include "models/csv.h"
#include "models/system_helix.h"
#include "plot/model_plot.h"
#include "plot/profile_plot.h"

namespace trazemo::explorer {

namespace {

constexpr int kLinePoints = 121;

}  // namespace

models::FieldRequest LineThroughProbe(const models::Winding& inputs, const PlanePoint& probe, bool alongZo,
                                      int count) {
    models::FieldRequest request =
        models::RequestOf(inputs, models::PointSet::Point(probe.zCm, probe.rhoCm), models::ModelSet::All());
    const MapExtent extent = MapExtentOf(inputs);
    if (alongZo) request.points.zo = models::Axis::Range(-extent.z, extent.z, count);
    else request.points.ro = models::Axis::Range(-extent.r, extent.r, count);
    return request;
}

models::FieldRequest LineThroughProbe(const Inputs& inputs, bool alongZo, int count) {
    if (!inputs.system) return LineThroughProbe(inputs.winding, inputs.probe, alongZo, count);
    models::FieldRequest request =
        RequestFor(inputs, models::PointSet::Point(inputs.probe.zCm, inputs.probe.rhoCm), models::ModelSet::All());
    const MapRegion whole = WholeRegion(*inputs.system);
    if (alongZo) request.points.zo = models::Axis::Range(whole.zFrom, whole.zTo, count);
    else request.points.ro = models::Axis::Range(whole.rFrom, whole.rTo, count);
    return request;
}

models::Outcome<std::vector<models::FieldPoint>> ComputeLine(
    const models::FieldRequest& request, const std::stop_token& stop,
    const std::function<void(std::int64_t done, std::int64_t total)>& progress) {
    std::vector<models::FieldPoint> points;
    const std::int64_t total = request.points.Count();
    points.reserve(std::size_t(total));
    const models::Outcome<> computed =
        models::ComputeFields(request, stop, [&](std::int64_t index, const models::FieldPoint& point) {
            points.push_back(point);
            if (progress) progress(index + 1, total);
        });
    if (!computed.IsFinished()) return computed.Forward<std::vector<models::FieldPoint>>();
    return models::Outcome<std::vector<models::FieldPoint>>::Finished(std::move(points));
}

ProfileTab::ProfileTab(QThreadPool& pool, char separator, QWidget* parent)
    // The line through the probe; the wire counts for the inductance alone.
    : ExplorerView({.probe = true}, parent), pool_(pool), separator_(separator) {
    direction_ = new QComboBox;
    direction_->addItems({QStringLiteral("a lo largo de Zo, con el Ro de la sonda"),
                          QStringLiteral("a lo largo de Ro, con el Zo de la sonda")});
    direction_->setAccessibleName(QStringLiteral("Dirección del perfil"));
    direction_->setToolTip(tr("La recta del perfil: paralela al eje a la distancia Ro de la sonda, o "
                              "perpendicular al eje a la altura Zo de la sonda."));
    auto* directionLabel = new QLabel(tr("Recorr&ido:"));
    directionLabel->setBuddy(direction_);
    directionRow_ = new QWidget;
    auto* choices = new QHBoxLayout(directionRow_);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->addWidget(directionLabel);
    choices->addWidget(direction_);
    choices->addStretch(1);

    chartView_ = new ChartView(QStringLiteral("Gráfica del perfil"));
    progress_ = new JobProgress(helixJob_.Watcher(), [this] { CancelJob(); }, tr("Perfil de la hélice:"));
    connect(progress_, &JobProgress::Recalculate, this, &ProfileTab::ComputeNow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(directionRow_);
    measurements_ = new MeasurementPanel(pool_, separator_);
    // With points, the residuals' chart shares the height with the profile's
    // and gives way first: the profile's chart keeps two thirds or more.
    layout->addWidget(new ChartColumn(chartView_, measurements_->residualView(), MeasurementPanel::kResidualLeastHeight,
                                      MeasurementPanel::kResidualMostHeight),
                      1);
    layout->addWidget(progress_);
    layout->addWidget(measurements_);

    connect(direction_, &QComboBox::currentIndexChanged, this, &ProfileTab::ComputeNow);
    connect(measurements_, &MeasurementPanel::changed, this, &ProfileTab::ComputeNow);
    connect(&helixJob_.Watcher(), &QFutureWatcherBase::finished, this, [this] {
        const models::Outcome<std::vector<models::FieldPoint>>& outcome = helixJob_.Outcome();
        if (outcome.IsFailed()) progress_->ShowFailure(SpanishFailure(outcome.Why(), separator_));
        if (!outcome.IsFinished()) return;
        // The same line as drawn, the helix joining the others.
        models::FieldRequest withHelix = request_;
        withHelix.models.helix = true;
        ShowPoints(withHelix, outcome.Value());
    });
}

ProfileTab::~ProfileTab() = default;

void ProfileTab::CancelJob() { helixJob_.Cancel(); }

bool ProfileTab::JobRunning() const { return helixJob_.Running(); }

void ProfileTab::Compute() {
    const bool measured = measurements_->Loaded();
    direction_->setEnabled(!measured);
    directionRow_->setVisible(!measured);
    // The profile's own helix strip has no job with points: its room goes to the charts.
    progress_->KeepRoomWhenHidden(!measured);
    if (measured) {  // the line along the file's points
        const MeasuredProfile& profile = measurements_->Show(Given().winding, Given().system, *chartView_);
        request_ = profile.line;
        points_ = profile.curve;
        return;
    }
    models::FieldRequest request = LineThroughProbe(Given(), direction_->currentIndex() == 0, kLinePoints);
    request.models.helix = false;
    // The sheet and the formula of valid inputs, which nothing stops: they finish.
    ShowPoints(request, ComputeLine(request).Value());
    // A system with a coil that is not a solenoid has no helix to sum.
    if (models::HelixRefusalOf(request.system)) return;
    request.models.helix = true;
    helixJob_.Start(pool_, [request](const std::stop_token& stop,
                                     const BackgroundJob<std::vector<models::FieldPoint>>::Progress& progress) {
        return ComputeLine(request, stop, progress);
    });
}

void ProfileTab::ShowPoints(const models::FieldRequest& request, std::vector<models::FieldPoint> points) {
    request_ = request;
    points_ = std::move(points);
    auto* chart = new QChart;
    plot::BuildModelChart(*chart, request_, points_, separator_);
    ReplaceChart(*chartView_, chart);
}

QString ProfileTab::ExportBaseName() const { return QStringLiteral("perfil-del-campo"); }

bool ProfileTab::WritePicture(const QString& file, QString& error) const {
    if (measurements_->Loaded()) return measurements_->WritePicture(file, error);
    if (plot::WriteModelPlot(request_, points_, {file, QSize(900, 600), separator_}, error)) return true;
    error = tr("No se puede escribir «%1».").arg(file);
    return false;
}

bool ProfileTab::WriteData(const QString& file, QString& error) const {
    if (measurements_->Loaded()) return measurements_->WriteData(file, error);
    const models::CsvColumns columns{request_.models, false, false, models::CsvFormatFor(separator_)};
    // The explorer's lines are of its typed winding (RequestOf): its words name it.
    const models::PointSet& line = request_.points;
    const bool alongZo = line.zo.swept;
    const models::Axis& along = alongZo ? line.zo : line.ro;
    const models::Axis& across = alongZo ? line.ro : line.zo;
    const auto text = [this](double value) { return CommentNumber(value, separator_); };
    std::string csv = CommentLine("Trazemo, explorador del campo: perfil del campo") +
                      ModelsComment(request_.models.Any() ? request_.models : models::ModelSet::Only(models::Model::Helix),
                                    request_.helixStep, separator_) +
                      FieldComment(request_, separator_) +
                      CommentLine(std::string("línea: ") + (alongZo ? "Zo" : "Ro") + " de " + text(along.from) +
                                  " a " + text(along.to) + " cm, con " + (alongZo ? "Ro" : "Zo") + " = " +
                                  text(across.from) + " cm") +
                      models::CsvHeader(columns) + '\n';
    for (const models::FieldPoint& point : points_) {
        models::AppendCsvLine(csv, columns, point);
        csv += '\n';
    }
    return WriteTextFile(file, csv, error);
}

}  // namespace trazemo::explorer

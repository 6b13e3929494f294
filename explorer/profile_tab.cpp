#include "explorer/profile_tab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "explorer/background_job.h"
#include "explorer/job_progress.h"
#include "explorer/map_region.h"
#include "profile/model_plot.h"

namespace trazemo::explorer {

namespace {

constexpr int kLinePoints = 121;

}  // namespace

profile::ProfileOptions LineThroughProbe(const ExplorerInputs& inputs, const ProbePoint& probe, bool alongZo,
                                         int count) {
    profile::ProfileOptions options = ProfileOptionsOf(inputs, probe);
    const MapExtent extent = MapExtentOf(inputs.winding);
    if (alongZo) options.zo = profile::Coordinate{-extent.z, extent.z, count, true};
    else options.ro = profile::Coordinate{-extent.r, extent.r, count, true};
    return options;
}

std::vector<profile::ModelPoint> ComputeLine(const profile::ProfileOptions& options,
                                             const std::function<void(int index)>& delivered) {
    std::vector<profile::ModelPoint> points;
    points.reserve(std::size_t(options.PointCount()));
    profile::ComputeModelProfile(options, 0, [&](int index, const profile::ModelPoint& point) {
        points.push_back(point);
        if (delivered) delivered(index);
    });
    return points;
}

ProfileTab::ProfileTab(QThreadPool& pool, QWidget* parent) : ProbeView(parent), pool_(pool) {
    direction_ = new QComboBox;
    direction_->addItems({QStringLiteral("a lo largo de Zo, con el Ro de la sonda"),
                          QStringLiteral("a lo largo de Ro, con el Zo de la sonda")});
    direction_->setAccessibleName(QStringLiteral("Dirección del perfil"));
    auto* directionLabel = new QLabel(tr("&Recorrido:"));
    directionLabel->setBuddy(direction_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(directionLabel);
    choices->addWidget(direction_);
    choices->addStretch(1);

    chartView_ = new QChartView;
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setFocusPolicy(Qt::NoFocus);
    chartView_->setAccessibleName(QStringLiteral("Gráfica del perfil"));
    progress_ = new JobProgress(helixJob_, tr("Perfil de la hélice:"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(chartView_, 1);
    layout->addWidget(progress_);

    connect(direction_, &QComboBox::currentIndexChanged, this, &ProfileTab::ComputeNow);
    connect(&helixJob_, &QFutureWatcherBase::finished, this, [this] {
        if (helixJob_.isCanceled() || helixJob_.future().resultCount() == 0) return;
        // The same line as drawn, the helix joining the others.
        profile::ProfileOptions withHelix = options_;
        withHelix.models.helix = true;
        ShowPoints(withHelix, helixJob_.result());
    });
}

ProfileTab::~ProfileTab() { helixJob_.cancel(); }

void ProfileTab::CancelJob() { helixJob_.cancel(); }

void ProfileTab::Compute() {
    profile::ProfileOptions options = LineThroughProbe(Inputs(), Probe(), direction_->currentIndex() == 0, kLinePoints);
    options.models = profile::ModelSet{false, true, true};
    ShowPoints(options, ComputeLine(options));
    options.models.helix = true;
    helixJob_.setFuture(StartJob<std::vector<profile::ModelPoint>>(
        pool_, [options](QPromise<std::vector<profile::ModelPoint>>& promise) {
            promise.setProgressRange(0, options.PointCount());
            promise.addResult(ComputeLine(options, [&](int index) {
                promise.setProgressValue(index + 1);
                ThrowIfCancelled(promise);
            }));
        }));
}

void ProfileTab::ShowPoints(const profile::ProfileOptions& options, std::vector<profile::ModelPoint> points) {
    options_ = options;
    points_ = std::move(points);
    auto* chart = new QChart;
    profile::BuildModelChart(*chart, options_, points_);
    ReplaceChart(*chartView_, chart);
}

QString ProfileTab::ExportBaseName() const { return QStringLiteral("perfil-del-campo"); }

bool ProfileTab::WritePicture(const QString& file, QString& error) const {
    profile::ProfileOptions options = options_;
    options.plotFile = file;
    if (profile::WriteModelPlot(options, points_, error)) return true;
    error = tr("No se puede escribir «%1».").arg(file);
    return false;
}

bool ProfileTab::WriteData(const QString& file, QString& error) const {
    std::string csv = profile::ModelCsvHeader(options_) + '\n';
    for (const profile::ModelPoint& point : points_) csv += profile::ModelCsvLine(options_, point) + '\n';
    return WriteTextFile(file, csv, error);
}

}  // namespace trazemo::explorer

#include "explorer/convergence_tab.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <algorithm>

#include "explorer/background_job.h"
#include "explorer/job_progress.h"
#include "profile/convergence_plot.h"

namespace trazemo::explorer {

namespace {

constexpr int kSteps = 12;
// The progress bar counts in thousandths: the samples do not fit an int.
constexpr int kProgressUnits = 1000;

}  // namespace

profile::ProfileOptions ConvergenceOptions(const ExplorerInputs& inputs, const ProbePoint& probe) {
    profile::ProfileOptions options = ProfileOptionsOf(inputs, probe);
    options.models = profile::ModelSet{};
    options.stepSweep = profile::StepSweep{std::max(1.0, 10 * inputs.step), inputs.step / 10, kSteps};
    return options;
}

ConvergenceTab::ConvergenceTab(QThreadPool& pool, QWidget* parent)
    : ProbeView(parent), pool_(pool) {
    note_ = new QLabel(tr("La suma de la hélice en la sonda para %1 pasos angulares; se calcula al abrir la pestaña.")
                           .arg(kSteps));
    note_->setWordWrap(true);
    chartView_ = new QChartView;
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setFocusPolicy(Qt::NoFocus);
    chartView_->setAccessibleName(QStringLiteral("Gráfica de convergencia"));
    progress_ = new JobProgress(job_, tr("Sumas de la hélice:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(chartView_, 1);
    layout->addWidget(progress_);
    connect(&job_, &QFutureWatcherBase::finished, this, [this] {
        if (job_.isCanceled() || job_.future().resultCount() == 0) {
            note_->setText(tr("Cálculo cancelado."));
            return;
        }
        result_ = job_.result();
        auto* chart = new QChart;
        profile::BuildConvergenceChart(*chart, options_, *result_);
        ReplaceChart(*chartView_, chart);
        note_->setText(tr("La suma de la hélice en la sonda para %1 pasos angulares.").arg(kSteps));
    });
}

ConvergenceTab::~ConvergenceTab() { job_.cancel(); }

void ConvergenceTab::CancelJob() { job_.cancel(); }

void ConvergenceTab::Compute() {
    result_.reset();
    options_ = ConvergenceOptions(Inputs(), Probe());
    note_->setText(tr("Sumando la hélice en la sonda…"));
    const profile::ProfileOptions options = options_;
    job_.setFuture(StartJob<profile::ConvergenceResult>(pool_, [options](QPromise<profile::ConvergenceResult>& promise) {
        promise.setProgressRange(0, kProgressUnits);
        promise.addResult(profile::ComputeConvergence(options, [&](std::int64_t done, std::int64_t total) {
            promise.setProgressValue(int(double(done) / double(total) * kProgressUnits));
            ThrowIfCancelled(promise);
        }));
    }));
}

QString ConvergenceTab::ExportBaseName() const { return QStringLiteral("convergencia"); }

bool ConvergenceTab::WritePicture(const QString& file, QString& error) const {
    if (!result_) {
        error = tr("La convergencia aún no está calculada.");
        return false;
    }
    profile::ProfileOptions options = options_;
    options.plotFile = file;
    if (profile::WriteConvergencePlot(options, *result_, error)) return true;
    error = tr("No se puede escribir «%1».").arg(file);
    return false;
}

bool ConvergenceTab::WriteData(const QString& file, QString& error) const {
    if (!result_) {
        error = tr("La convergencia aún no está calculada.");
        return false;
    }
    std::string csv = profile::ConvergenceCsvHeader() + '\n';
    for (const std::string& line : profile::ConvergenceCsvLines(*result_, false)) csv += line + '\n';
    return WriteTextFile(file, csv, error);
}

}  // namespace trazemo::explorer

/*
 * Sums one solenoid's helix at the probe for a series of angle steps as a background job, then
 * charts the result and exports it as a picture or CSV. Compute drops the old answer, turns a
 * one-solenoid system into a winding and starts the job; the handler of its finished signal fills
 * result_ and the chart. The exports read request_ and result_, not the current inputs, so a file
 * describes the sum that was charted. Without a result both refuse, with the reason from
 * NothingToExport.
 */
#include "explorer/convergence_tab.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <algorithm>

#include "explorer/background_job.h"
#include "explorer/csv_comments.h"
#include "explorer/chart_view.h"
#include "explorer/job_progress.h"
#include "explorer/spanish_text.h"
#include "models/csv.h"
#include "models/system_helix.h"
#include "plot/convergence_plot.h"
#include "plot/number_axis.h"

namespace trazemo::explorer {

namespace {

// Shared by the sweep and the notes, so the count the user reads is the one requested.
constexpr int kSteps = 12;

}  // namespace

models::ConvergenceRequest ConvergenceAt(const models::Winding& inputs, const PlanePoint& probe) {
    // A step of 0.001 rad sweeps from 1 down to 0.0001, and one of 0.2 rad from 2 down to 0.02:
    // the factor 10 sets the start once the step passes 0.1.
    return models::ConvergenceRequest{inputs, probe,
                                      models::StepSweep{std::max(1.0, 10 * inputs.step), inputs.step / 10, kSteps}};
}

ConvergenceTab::ConvergenceTab(QThreadPool& pool, char separator, QWidget* parent)
    // The sum at the probe; the wire counts for the inductance alone.
    : ExplorerView({.probe = true}, parent), pool_(pool), separator_(separator) {
    note_ = new QLabel(tr("La suma de la hélice en la sonda para %1 pasos angulares; se calcula al abrir la pestaña.")
                           .arg(kSteps));
    note_->setWordWrap(true);
    chartView_ = new ChartView(QStringLiteral("Gráfica de convergencia"));
    progress_ = new JobProgress(job_.Watcher(), [this] { CancelJob(); }, tr("Sumas de la hélice:"));
    connect(progress_, &JobProgress::Recalculate, this, &ConvergenceTab::ComputeNow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(chartView_, 1);
    layout->addWidget(progress_);
    // On failure or cancellation the handler returns with result_ still empty, as Compute left it,
    // so the exports stay refused while the note tells why.
    connect(&job_.Watcher(), &QFutureWatcherBase::finished, this, [this] {
        const models::Outcome<models::ConvergenceResult>& outcome = job_.Outcome();
        if (outcome.IsFailed()) {
            note_->setText(tr("El cálculo falló: %1").arg(SpanishFailure(outcome.Why(), separator_)));
            return;
        }
        if (outcome.IsStopped()) {
            note_->setText(tr("Cálculo cancelado: no hay gráfica de estos datos."));
            return;
        }
        result_ = outcome.Value();
        auto* chart = new QChart;
        plot::BuildConvergenceChart(*chart, request_.winding, *result_, separator_);
        ReplaceChart(*chartView_, chart);
        // A logarithmic axis has no 0: a zero field (no current) leaves it empty, and says so.
        bool drawn = false;
        // Grid lines must not count as data. The cast is unchecked, so every series that is not a
        // decade grid has to be a QXYSeries.
        for (QAbstractSeries* series : chart->series())
            drawn |= !plot::IsDecadeGrid(*series) && static_cast<QXYSeries*>(series)->count() > 0;
        note_->setText(drawn ? tr("La suma de la hélice en la sonda para %1 pasos angulares.").arg(kSteps)
                             : tr("Las diferencias son todas 0 (el campo es nulo): la escala logarítmica no "
                                  "tiene 0, la gráfica queda vacía."));
    });
}

ConvergenceTab::~ConvergenceTab() = default;

void ConvergenceTab::CancelJob() { job_.Cancel(); }

bool ConvergenceTab::JobRunning() const { return job_.Running(); }

void ConvergenceTab::Compute() {
    // The chart of another probe or winding says nothing of this one.
    result_.reset();
    ReplaceChart(*chartView_, new QChart);
    // Cleared on each run, or the reason given for an earlier coil system would outlive it.
    noSum_.clear();
    models::Winding winding = Given().winding;
    PlanePoint probe = Given().probe;
    if (const std::optional<models::CoilSystem>& system = Given().system) {
        // The size is tested first, so coils[0] is not read in an empty system, which is reported
        // as having 0 coils.
        const bool oneSolenoid = system->coils.size() == 1 && system->coils[0].kind == models::CoilKind::Solenoid;
        if (!oneSolenoid) {
            noSum_ = tr("La convergencia es la de la suma de la hélice de un solenoide al afinar el paso: "
                              "este sistema tiene %1, y no hay una sola hélice que sumar.")
                               .arg(system->coils.size() == 1 ? tr("una bobina que no es un solenoide")
                                                              : tr("%1 bobinas").arg(system->coils.size()));
            note_->setText(noSum_);
            return;
        }
        // The solenoid as the calculator's winding, the probe from its middle.
        winding = models::WindingOfSolenoid(system->coils[0], winding.step);
        // The centre is in metres and the probe in cm: with the centre at 0.05 m, a probe at z =
        // 12 cm moves to 7 cm. The distance from the axis stays as it is.
        probe.zCm -= system->coils[0].centre * 100;
    }
    request_ = ConvergenceAt(winding, probe);
    note_->setText(tr("Sumando la hélice en la sonda…"));
    // The request is captured by value because the job runs on a pool thread, while a later
    // Compute may overwrite request_.
    job_.Start(pool_, [request = request_](const std::stop_token& stop,
                                           const BackgroundJob<models::ConvergenceResult>::Progress& progress) {
        return models::ComputeConvergence(request, stop, progress);
    });
}

QString ConvergenceTab::ExportBaseName() const { return QStringLiteral("convergencia"); }

QString ConvergenceTab::NothingToExport() const {
    // An empty text means there is a result to export. noSum_ is tested before the job's state
    // because recalculating cannot help a system without a single helix.
    if (result_) return {};
    if (!noSum_.isEmpty()) return noSum_;
    return job_.Running() ? tr("La convergencia aún no está calculada.")
                          : tr("La convergencia no está calculada: pulse Recalcular.");
}

bool ConvergenceTab::WritePicture(const QString& file, QString& error) const {
    if (!result_) {
        error = NothingToExport();
        return false;
    }
    // Whatever the plot writer leaves in error is replaced below by a message naming the file.
    if (plot::WriteConvergencePlot(request_.winding, *result_, {file, QSize(900, 600), separator_}, error)) return true;
    error = tr("No se puede escribir «%1».").arg(file);
    return false;
}

bool ConvergenceTab::WriteData(const QString& file, QString& error) const {
    if (!result_) {
        error = NothingToExport();
        return false;
    }
    // Full digits: the differences the chart plots are far below a thousandth of a mT.
    const models::CsvFormat format = models::CsvFormatFor(separator_);
    // CommentLine ends its own lines; the header and the data rows get their newline here.
    std::string csv = CommentLine("Trazemo, explorador del campo: convergencia de la suma de la hélice") +
                      ModelsComment(models::ModelSet::Only(models::Model::Helix), request_.winding, separator_) +
                      WindingComment(request_.winding, separator_) +
                      CommentLine("punto: Zo " + CommentNumber(result_->at.zCm, separator_) + " cm, Ro " +
                                  CommentNumber(result_->at.rhoCm, separator_) + " cm; " +
                                  std::to_string(result_->steps.size()) + " pasos angulares") +
                      models::ConvergenceCsvHeader(format) + '\n';
    for (const std::string& line : models::ConvergenceCsvLines(*result_, true, format)) csv += line + '\n';
    return WriteTextFile(file, csv, error);
}

}  // namespace trazemo::explorer

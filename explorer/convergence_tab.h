#pragma once
// The "Convergencia" tab: how the helix sum at the probe approaches the finest
// step and the current sheet as the angle step shrinks, from 1 rad (or ten
// times the step) down to a tenth of the step, on log–log axes.

#include <optional>

#include "explorer/background_job.h"
#include "explorer/explorer_inputs.h"
#include "explorer/explorer_view.h"
#include "models/step_sweep.h"

class QChartView;
class QLabel;
class QThreadPool;

namespace trazemo::explorer {

class JobProgress;

class ConvergenceTab : public ExplorerView {
    Q_OBJECT
public:
    // Numbers in the chart are shown with `separator`.
    ConvergenceTab(QThreadPool& pool, char separator, QWidget* parent = nullptr);
    ~ConvergenceTab() override;

    QString ExportBaseName() const override;
    QString NothingToExport() const override;
    bool WritePicture(const QString& file, QString& error) const override;
    bool WriteData(const QString& file, QString& error) const override;

    const std::optional<models::ConvergenceResult>& Result() const { return result_; }
    QChartView* chartView() const { return chartView_; }
    QLabel* note() const { return note_; }
    JobProgress* progress() const { return progress_; }
    QFutureWatcher<models::Outcome<models::ConvergenceResult>>& job() { return job_.Watcher(); }

private:
    void Compute() override;
    void CancelJob() override;
    bool JobRunning() const override;

    QThreadPool& pool_;
    char separator_;
    models::ConvergenceRequest request_;
    std::optional<models::ConvergenceResult> result_;
    QString noSum_;  // why a coil system has no sum to converge; empty otherwise
    QLabel* note_;
    QChartView* chartView_;
    BackgroundJob<models::ConvergenceResult> job_;
    JobProgress* progress_;
};

// The sweep at the probe: 12 steps from max(1, 10·step) rad down to step/10,
// so that the inputs' own step lies within it.
models::ConvergenceRequest ConvergenceAt(const models::Winding& inputs, const PlanePoint& probe);

}  // namespace trazemo::explorer

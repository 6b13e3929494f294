#pragma once
// The "Convergencia" tab: how the helix sum at the probe approaches the finest
// step and the current sheet as the angle step shrinks, from 1 rad (or ten
// times the step) down to a tenth of the step, on log–log axes.

#include <QFutureWatcher>
#include <optional>

#include "explorer/explorer_inputs.h"
#include "explorer/probe_view.h"
#include "profile/step_sweep.h"

class QChartView;
class QLabel;
class QThreadPool;

namespace trazemo::explorer {

class JobProgress;

class ConvergenceTab : public ProbeView {
    Q_OBJECT
public:
    ConvergenceTab(QThreadPool& pool, QWidget* parent = nullptr);
    ~ConvergenceTab() override;

    QString ExportBaseName() const override;
    bool WritePicture(const QString& file, QString& error) const override;
    bool WriteData(const QString& file, QString& error) const override;

    const std::optional<profile::ConvergenceResult>& Result() const { return result_; }
    QChartView* chartView() const { return chartView_; }
    JobProgress* progress() const { return progress_; }
    QFutureWatcher<profile::ConvergenceResult>& job() { return job_; }

private:
    void Compute() override;
    void CancelJob() override;

    QThreadPool& pool_;
    profile::ProfileOptions options_;
    std::optional<profile::ConvergenceResult> result_;
    QLabel* note_;
    QChartView* chartView_;
    QFutureWatcher<profile::ConvergenceResult> job_;
    JobProgress* progress_;
};

// The sweep's options at the probe: 12 steps from max(1, 10·step) rad down to
// step/10, so that the inputs' own step lies within it.
profile::ProfileOptions ConvergenceOptions(const ExplorerInputs& inputs, const ProbePoint& probe);

}  // namespace trazemo::explorer

#pragma once
// The "Perfil" tab: Br, Bz and |B| of the three models along Zo (at the
// probe's Ro) or along Ro (at the probe's Zo), across the mapped region. The
// sheet and the ideal formula are drawn at once, the helix joins them when its
// sums are done.

#include <QFutureWatcher>
#include <vector>

#include "explorer/explorer_inputs.h"
#include "explorer/probe_view.h"
#include "profile/model_run.h"

class QChartView;
class QComboBox;
class QThreadPool;

namespace trazemo::explorer {

class JobProgress;

class ProfileTab : public ProbeView {
    Q_OBJECT
public:
    ProfileTab(QThreadPool& pool, QWidget* parent = nullptr);
    ~ProfileTab() override;

    QString ExportBaseName() const override;
    bool WritePicture(const QString& file, QString& error) const override;
    bool WriteData(const QString& file, QString& error) const override;

    // The line's options and points as drawn (the helix's cells empty until its sums are done).
    const profile::ProfileOptions& LineOptions() const { return options_; }
    const std::vector<profile::ModelPoint>& Points() const { return points_; }
    QComboBox* direction() const { return direction_; }
    QChartView* chartView() const { return chartView_; }
    JobProgress* progress() const { return progress_; }
    QFutureWatcher<std::vector<profile::ModelPoint>>& helixJob() { return helixJob_; }

private:
    void Compute() override;
    void CancelJob() override;
    void ShowPoints(const profile::ProfileOptions& options, std::vector<profile::ModelPoint> points);

    QThreadPool& pool_;
    profile::ProfileOptions options_;
    std::vector<profile::ModelPoint> points_;
    QComboBox* direction_;
    QChartView* chartView_;
    QFutureWatcher<std::vector<profile::ModelPoint>> helixJob_;
    JobProgress* progress_;
};

// The line through the probe across the mapped region (MapExtentOf), `count`
// points, along Zo or along Ro, with the three models.
profile::ProfileOptions LineThroughProbe(const ExplorerInputs& inputs, const ProbePoint& probe, bool alongZo,
                                         int count);

// Every point of the line by the models of options.models, on every core;
// `delivered(index)` is called in order and may throw to stop.
std::vector<profile::ModelPoint> ComputeLine(const profile::ProfileOptions& options,
                                             const std::function<void(int index)>& delivered = nullptr);

}  // namespace trazemo::explorer

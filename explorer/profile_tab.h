#pragma once
// The "Perfil" tab: Br, Bz and |B| of the three models along Zo (at the
// probe's Ro) or along Ro (at the probe's Zo), across the mapped region. The
// sheet and the ideal formula are drawn at once, the helix joins them when its
// sums are done.

#include <functional>
#include <stop_token>
#include <vector>

#include "explorer/background_job.h"
#include "explorer/explorer_inputs.h"
#include "explorer/explorer_view.h"
#include "models/field_run.h"

class QChartView;
class QComboBox;
class QThreadPool;

namespace trazemo::explorer {

class JobProgress;
class MeasurementPanel;

class ProfileTab : public ExplorerView {
    Q_OBJECT
public:
    // Numbers in the chart are shown with `separator`.
    ProfileTab(QThreadPool& pool, char separator, QWidget* parent = nullptr);
    ~ProfileTab() override;

    QString ExportBaseName() const override;
    bool WritePicture(const QString& file, QString& error) const override;
    bool WriteData(const QString& file, QString& error) const override;

    // The line's request and points as drawn (the helix empty until its sums are done).
    const models::FieldRequest& LineRequest() const { return request_; }
    const std::vector<models::FieldPoint>& Points() const { return points_; }
    QComboBox* direction() const { return direction_; }
    QChartView* chartView() const { return chartView_; }
    JobProgress* progress() const { return progress_; }
    MeasurementPanel* measurements() const { return measurements_; }
    QFutureWatcher<models::Outcome<std::vector<models::FieldPoint>>>& helixJob() { return helixJob_.Watcher(); }

private:
    void Compute() override;
    void CancelJob() override;
    bool JobRunning() const override;
    void ShowPoints(const models::FieldRequest& request, std::vector<models::FieldPoint> points);

    QThreadPool& pool_;
    char separator_;
    models::FieldRequest request_;
    std::vector<models::FieldPoint> points_;
    QComboBox* direction_;
    QWidget* directionRow_;  // hidden with a lab's points: their line is the profile's
    QChartView* chartView_;
    BackgroundJob<std::vector<models::FieldPoint>> helixJob_;
    JobProgress* progress_;
    MeasurementPanel* measurements_;  // with a lab's points, the line follows them
};

// The line through the probe across the mapped region (MapExtentOf), `count`
// points, along Zo or along Ro, with the three models.
models::FieldRequest LineThroughProbe(const models::Winding& inputs, const PlanePoint& probe, bool alongZo,
                                      int count);
// The same for the inputs' system (across its whole region), or their winding.
models::FieldRequest LineThroughProbe(const Inputs& inputs, bool alongZo, int count);

// Every point of the line by the request's models, on every core, until
// `stop` is requested (then stopped); progress(done, total) after each point.
models::Outcome<std::vector<models::FieldPoint>> ComputeLine(
    const models::FieldRequest& request, const std::stop_token& stop = {},
    const std::function<void(std::int64_t done, std::int64_t total)>& progress = nullptr);

}  // namespace trazemo::explorer

#pragma once
// The "Inductancia" tab: the winding's inductance by six models (the helix
// itself as the reference, Rosa's round wire, Nagaoka's current sheet,
// Lundin, Wheeler and the long solenoid) in a table with each one's
// difference from the helix and the energy ½·L·I², and Nagaoka's coefficient
// against the winding's shape with the approximations' errors. It computes
// only while it shows: a change while it is hidden waits until it shows.

#include <QWidget>
#include <optional>

#include "explorer/background_job.h"
#include "explorer/exportable_view.h"
#include "models/inductance.h"

class QChartView;
class QLabel;
class QTableWidget;
class QThreadPool;

namespace trazemo::explorer {

class JobProgress;

class InductanceTab : public QWidget, public ExportableView {
    Q_OBJECT
public:
    // Numbers are shown with `separator`.
    InductanceTab(QThreadPool& pool, char separator, QWidget* parent = nullptr);
    ~InductanceTab() override;

    // Cancels the computation in hand, which the change makes stale.
    void SetRequest(const models::InductanceRequest& request);
    // Stops the computation in hand, which the fields being typed make stale;
    // the next SetRequest computes again.
    void StopStale();

    QString ExportBaseName() const override;
    QString NothingToExport() const override;
    bool WritePicture(const QString& file, QString& error) const override;
    bool WriteData(const QString& file, QString& error) const override;

    const models::InductanceRequest& Request() const { return request_; }
    // The table does not show the request yet: it is being computed, or waits
    // for the tab to show.
    bool Pending() const { return pending_; }
    // The six models of the request, once computed without a problem.
    const std::optional<models::InductanceResult>& Result() const { return result_; }
    QLabel* note() const { return note_; }
    QTableWidget* table() const { return table_; }
    QChartView* chartView() const { return chartView_; }
    JobProgress* progress() const { return progress_; }
    QFutureWatcher<models::Outcome<models::InductanceResult>>& job() { return job_.Watcher(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Compute();
    void Show(const models::Outcome<models::InductanceResult>& outcome);
    void ClearTable();

    QThreadPool& pool_;
    char separator_;
    models::InductanceRequest request_;
    std::optional<models::InductanceResult> result_;
    bool stale_ = true;
    bool pending_ = true;
    QLabel* note_;
    QTableWidget* table_;
    QChartView* chartView_;
    BackgroundJob<models::InductanceResult> job_;
    JobProgress* progress_;
};

}  // namespace trazemo::explorer

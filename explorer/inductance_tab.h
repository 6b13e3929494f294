#pragma once
// The "Inductancia" tab: the winding's inductance by six models (the helix
// itself as the reference, Rosa's round wire, Nagaoka's current sheet,
// Lundin, Wheeler and the long solenoid) in a table with each one's
// difference from the helix and the energy ½·L·I², and Nagaoka's coefficient
// against the winding's shape with the approximations' errors; for a coil
// system, its matrix of inductances and the axial forces. It computes
// only while it shows: a change while it is hidden waits until it shows.

#include <QWidget>
#include <optional>

#include "explorer/background_job.h"
#include "explorer/explorer_view.h"
#include "models/inductance.h"

class QChartView;
class QLabel;
class QTableWidget;
class QThreadPool;

namespace trazemo::explorer {

class JobProgress;
class SystemInductanceView;

class InductanceTab : public ExplorerView {
    Q_OBJECT
public:
    // Numbers are shown with `separator`.
    InductanceTab(QThreadPool& pool, char separator, QWidget* parent = nullptr);
    ~InductanceTab() override;

    QString ExportBaseName() const override;
    QString NothingToExport() const override;
    bool WritePicture(const QString& file, QString& error) const override;
    bool WriteData(const QString& file, QString& error) const override;

    // The request of the table shown or being computed.
    const models::InductanceRequest& Request() const { return request_; }
    // The table does not show the inputs handed yet: they are being computed,
    // or wait for the tab to show.
    bool Pending() const { return !shownFor_ || !SameAnswer(*shownFor_, Given()); }
    // The six models of the request, once computed without a problem.
    const std::optional<models::InductanceResult>& Result() const { return result_; }
    QLabel* note() const { return note_; }
    QTableWidget* table() const { return table_; }
    QChartView* chartView() const { return chartView_; }
    // For a coil system: its matrix of inductances and the forces.
    SystemInductanceView* systemView() const { return systemView_; }
    JobProgress* progress() const { return progress_; }
    QFutureWatcher<models::Outcome<models::InductanceResult>>& job() { return job_.Watcher(); }

private:
    void Compute() override;
    void CancelJob() override;
    bool StopJob() override;
    // The probe counts for the field alone.
    void Show(const models::Outcome<models::InductanceResult>& outcome);
    void ClearTable();

    QThreadPool& pool_;
    char separator_;
    models::InductanceRequest request_;
    std::optional<models::InductanceResult> result_;
    std::optional<Inputs> shownFor_;  // the inputs the table answers
    QLabel* note_;
    QTableWidget* table_;
    QChartView* chartView_;
    SystemInductanceView* systemView_;
    BackgroundJob<models::InductanceResult> job_;
    JobProgress* progress_;
};

}  // namespace trazemo::explorer

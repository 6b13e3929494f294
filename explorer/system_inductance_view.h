#pragma once
// The inductance of a coil system, on the "Inductancia" tab: each coil's own
// inductance on the diagonal of a matrix and the mutual inductance of every
// pair off it, the axial force on each coil in a last column, and the
// system's total inductance and stored energy under it. Loops and solenoids
// without a wire of their own take the wire's field. The integrals run in
// the background, with Cancelar.

#include <QWidget>
#include <optional>

#include "explorer/background_job.h"
#include "models/coil_inductance.h"

class QLabel;
class QTableWidget;
class QThreadPool;

namespace trazemo::explorer {

class JobProgress;

class SystemInductanceView : public QWidget {
    Q_OBJECT
public:
    SystemInductanceView(QThreadPool& pool, char separator, QWidget* parent = nullptr);
    ~SystemInductanceView() override;

    // Starts the system's integrals, the table emptied meanwhile.
    void Compute(const models::CoilSystem& system);
    void Cancel() { job_.Cancel(); }

    // The values shown, once computed.
    const std::optional<models::SystemInductance>& Result() const { return result_; }
    QTableWidget* matrix() const { return matrix_; }
    QLabel* note() const { return note_; }
    JobProgress* progress() const { return progress_; }
    QFutureWatcher<models::Outcome<models::SystemInductance>>& job() { return job_.Watcher(); }

signals:
    // The job ended, finished or failed (not stopped).
    void Done();

private:
    void Show(const models::SystemInductance& result);

    QThreadPool& pool_;
    char separator_;
    models::CoilSystem system_;
    std::optional<models::SystemInductance> result_;
    QLabel* note_;
    QTableWidget* matrix_;
    BackgroundJob<models::SystemInductance> job_;
    JobProgress* progress_;
};

// A system's coils with the wire (mm) given to every loop and solenoid that has none.
models::CoilSystem WithWire(models::CoilSystem system, double wireMm);

}  // namespace trazemo::explorer

#pragma once
// The probe: its point (typed, or fixed by a click on the map) and a table of
// its field, Bt, Br, Bz and |B| in mT (rows), by the three models (columns). The sheet and the
// ideal formula are shown at once; the helix sum runs in the background.
// A cell too narrow for a reason shows a note's number, and the notes stand
// whole under the table, in a space that keeps the box's height.

#include <QGroupBox>
#include <optional>

#include "explorer/background_job.h"
#include "explorer/explorer_inputs.h"
#include "models/field.h"

class QLabel;
class QTableWidget;
class QThreadPool;

namespace trazemo::explorer {

class NumberField;

class ProbePanel : public QGroupBox {
    Q_OBJECT
public:
    ProbePanel(QThreadPool& pool, char separator, QWidget* parent = nullptr);
    ~ProbePanel() override;

    void SetInputs(const models::Winding& inputs);
    // Moves the probe (to the hundredth of a cm), shows it and announces it.
    void MoveProbe(const PlanePoint& point);
    PlanePoint Probe() const { return probe_; }
    // Stops the helix's sum, which the winding being typed makes stale; the
    // next SetInputs sums again.
    void StopStale() { helixJob_.Cancel(); }

    QTableWidget* table() const { return table_; }
    QLabel* reasons() const { return reasons_; }
    // Where the veil over the table says why (StaleCover's outside note).
    QLabel* veilNote() const { return veilNote_; }
    NumberField* zo() const { return zo_; }
    NumberField* ro() const { return ro_; }
    // The helix's computation, for those that wait for it.
    QFutureWatcher<models::Outcome<models::Field>>& helixJob() { return helixJob_.Watcher(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void ProbeMoved(const trazemo::models::PlanePoint& probe);
    // What is wrong with the probe's fields; empty once they are valid.
    void ProblemChanged(const QString& problem);
    // A key changed Zo or Ro: what is computed at the probe is about to be
    // stale. ProbeMoved follows once the typing settles on a valid point.
    void Typing();

private:
    void FieldTyped();
    void FieldEdited();
    // Announces the fields' problem when it changed; the problem.
    QString ShowFieldsProblem();
    void Recompute();
    // Every cell and the notes, from fields_ (the helix's missing while it is summed).
    void ShowTable();
    void FitColumns();

    QThreadPool& pool_;
    char separator_;
    models::Winding inputs_;
    PlanePoint probe_;
    NumberField *zo_, *ro_;
    QTableWidget* table_;
    QLabel* reasons_;
    QLabel* veilNote_;
    std::optional<models::Field> fields_[3];  // by column, of the point shown
    QString helixFailure_;                    // why the helix has no field, once its sum failed
    QString problem_;                         // of the fields, as last announced
    BackgroundJob<models::Field> helixJob_;
};

}  // namespace trazemo::explorer

#pragma once
// The strip under a view while its job runs: what is being computed, a
// progress bar and a "Cancelar" button. It shows itself when the watched job
// starts and hides when it ends; after Cancelar it stays, saying so, with a
// "Recalcular" button that asks for the job again, and so it does when the
// view tells it that the job failed. It keeps its room while
// hidden, so that the view above does not jump as it comes and goes.

#include <QWidget>
#include <functional>

class QFutureWatcherBase;
class QLabel;
class QProgressBar;
class QPushButton;

namespace trazemo::explorer {

class JobProgress : public QWidget {
    Q_OBJECT
public:
    // `cancel` is what Cancelar does: it cancels the watched job.
    JobProgress(QFutureWatcherBase& watcher, std::function<void()> cancel, const QString& what,
                QWidget* parent = nullptr);

    QProgressBar* bar() const { return bar_; }
    QPushButton* cancelButton() const { return cancel_; }
    // Whether the strip keeps its room while hidden (it does unless told):
    // under a view whose height matters more than its stillness, it need not.
    void KeepRoomWhenHidden(bool keep);
    // The job reports no progress (one long integral): the bar only says it runs.
    void ShowBusyOnly();
    QPushButton* recalculateButton() const { return recalculate_; }
    // "<what> cancelado…", while the cancelled state shows; "<what> falló: …" once failed.
    QLabel* note() const { return note_; }
    // The job that finished failed, for `why`: the strip says so, with Recalcular.
    void ShowFailure(const QString& why);
    // The job is done and its result is being turned into the view (drawing
    // it, which reports no progress): the strip says `what` with a busy bar,
    // without Cancelar, until hidden.
    void ShowFinalPhase(const QString& what);

signals:
    // Recalcular was pressed: the view starts its job again.
    void Recalculate();

private:
    void ShowRunning();
    void ShowCancelled();
    void SetNote(const QString& text);
    void ShowNote(const QString& text);

    QString what_;
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    QLabel* note_;
    QPushButton* recalculate_;
    bool cancelled_ = false;  // Cancelar pressed on the job in hand
    bool busyOnly_ = false;
};

}  // namespace trazemo::explorer

/*
 * Decides when a view's answer is recomputed. New inputs are stored first; a stale view then drops
 * its job and computes, or waits for showEvent when hidden.
 */
#include "explorer/explorer_view.h"

namespace trazemo::explorer {

ExplorerView::ExplorerView(InputsRead read, QWidget* parent) : QWidget(parent), read_(read), given_(DefaultInputs()) {}

void ExplorerView::SetInputs(const Inputs& inputs) {
    given_ = inputs;
    InputsGiven();
    if (!Stale()) return;
    // The computation in hand answers other inputs.
    CancelJob();
    if (isVisible() || ComputesWhileHidden()) ComputeNow();
}

void ExplorerView::StopStale(InputPart typed) {
    // A finished answer is kept: it is forgotten only when a running job was really stopped.
    if (read_.Reads(typed) && StopJob()) answering_.reset();
}

void ExplorerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (Stale()) ComputeNow();
}

void ExplorerView::ComputeNow() {
    // Recorded before Compute, so Stale() is already false while the job runs and equal inputs do
    // not restart it.
    answering_ = given_;
    CancelJob();
    Compute();
}

}  // namespace trazemo::explorer

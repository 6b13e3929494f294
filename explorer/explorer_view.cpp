#include "explorer/explorer_view.h"

namespace trazemo::explorer {

ExplorerView::ExplorerView(QWidget* parent) : QWidget(parent), given_(DefaultInputs()) {}

void ExplorerView::SetInputs(const Inputs& inputs) {
    given_ = inputs;
    InputsGiven();
    if (!Stale()) return;
    // The computation in hand answers other inputs.
    CancelJob();
    if (isVisible() || ComputesWhileHidden()) ComputeNow();
}

void ExplorerView::StopStale() {
    if (StopJob()) answering_.reset();
}

void ExplorerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (Stale()) ComputeNow();
}

void ExplorerView::ComputeNow() {
    answering_ = given_;
    CancelJob();
    Compute();
}

}  // namespace trazemo::explorer

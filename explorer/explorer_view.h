#pragma once
// A view of the window (a tab): it is handed the window's inputs whole and
// answers them. The one rule of when: a view computes while it shows, and an
// input change while it is hidden leaves it stale until it shows (a view whose
// answer is instant may compute at once, shown or not). Stale is a comparison:
// the inputs of the answer the view holds or computes against the inputs it
// was handed, as far as the view reads them (InputsRead, given once).

#include <QWidget>
#include <optional>

#include "explorer/exportable_view.h"
#include "explorer/explorer_inputs.h"

namespace trazemo::explorer {

class ExplorerView : public QWidget, public ExportableView {
    Q_OBJECT
public:
    // Cancels the computation in hand when the change makes it stale.
    void SetInputs(const Inputs& inputs);
    // The inputs handed, and those of the answer shown or being computed.
    const Inputs& Given() const { return given_; }
    const std::optional<Inputs>& Answering() const { return answering_; }
    // Stops the computation in hand when the view reads the part being typed,
    // which the typing makes stale: the next SetInputs, or showing the view,
    // computes again.
    void StopStale(InputPart typed);
    // Whether the view's answer is not that of the inputs handed.
    bool Stale() const { return !answering_ || !SameAnswer(*answering_, given_); }

protected:
    ExplorerView(InputsRead read, QWidget* parent);
    void showEvent(QShowEvent* event) override;

    // Answers Given() now, whether or not it is stale.
    void ComputeNow();
    virtual void Compute() = 0;
    virtual void CancelJob() {}
    // Whether the view's job is running (a view that cannot tell: always).
    virtual bool JobRunning() const { return true; }
    // Stops the view's job for StopStale; false when none was running.
    virtual bool StopJob() {
        if (!JobRunning()) return false;
        CancelJob();
        return true;
    }
    // Whether the view's answer to both inputs is the same.
    bool SameAnswer(const Inputs& answered, const Inputs& given) const {
        return explorer::SameAnswer(answered, given, read_);
    }
    // For every change, stale or not, before the view computes (a mark moved).
    virtual void InputsGiven() {}
    // A view whose answer is instant computes as soon as it is handed the inputs.
    virtual bool ComputesWhileHidden() const { return false; }

private:
    InputsRead read_;
    Inputs given_;
    std::optional<Inputs> answering_;
};

}  // namespace trazemo::explorer

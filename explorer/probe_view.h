#pragma once
// A view of the field through the probe (the profile, the convergence): it is
// computed from the inputs and the probe only while it shows. A change while
// it is hidden marks it stale, and it computes again when it shows.

#include <QWidget>

#include "explorer/explorer_inputs.h"
#include "explorer/exportable_view.h"

class QChart;
class QChartView;

namespace trazemo::explorer {

class ProbeView : public QWidget, public ExportableView {
    Q_OBJECT
public:
    // Cancels the computation in hand, which the change makes stale.
    void SetInputs(const models::Winding& inputs, const PlanePoint& probe);
    // Stops the computation in hand, which the fields being typed make stale;
    // the next SetInputs, or showing the view, computes again.
    void StopStale();

protected:
    explicit ProbeView(QWidget* parent);
    void showEvent(QShowEvent* event) override;

    // Starts the view's computation for Inputs() and Probe().
    void ComputeNow();
    virtual void Compute() = 0;
    virtual void CancelJob() = 0;

    const models::Winding& Inputs() const { return inputs_; }
    const PlanePoint& Probe() const { return probe_; }

private:
    models::Winding inputs_;
    PlanePoint probe_;
    bool stale_ = true;
};

// What a chart shows, for a screen reader: its title and subtitle, the
// names of its legend and its axes' titles.
QString ChartSummary(const QChart& chart);

// Shows `chart` in the view, which owns it, and deletes the chart it showed;
// the view's accessible description is the chart's summary.
void ReplaceChart(QChartView& view, QChart* chart);

}  // namespace trazemo::explorer

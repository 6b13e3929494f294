#include "explorer/probe_view.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "explorer/chart_view.h"

namespace trazemo::explorer {

ProbeView::ProbeView(QWidget* parent) : QWidget(parent), inputs_(models::DefaultWinding()) {}

void ProbeView::SetInputs(const models::Winding& inputs, const ProbePoint& probe) {
    inputs_ = inputs;
    probe_ = probe;
    CancelJob();
    stale_ = true;
    if (isVisible()) ComputeNow();
}

void ProbeView::StopStale() {
    CancelJob();
    stale_ = true;
}

void ProbeView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) ComputeNow();
}

void ProbeView::ComputeNow() {
    stale_ = false;
    CancelJob();
    Compute();
}

void ReplaceChart(QChartView& view, QChart* chart) {
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
    if (auto* fitted = qobject_cast<ChartView*>(&view)) fitted->FitLegend();
}

}  // namespace trazemo::explorer

#include "explorer/probe_view.h"

#include <QRegularExpression>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "explorer/chart_view.h"

namespace trazemo::explorer {

ProbeView::ProbeView(QWidget* parent) : QWidget(parent), inputs_(models::DefaultWinding()) {}

void ProbeView::SetInputs(const models::Winding& inputs, const PlanePoint& probe) {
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

QString ChartSummary(const QChart& chart) {
    QString title = chart.title();
    title.replace(QRegularExpression(QStringLiteral("<br\\s*/?>")), QStringLiteral(". "));
    title.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QStringList parts;
    if (!title.isEmpty()) parts << title;
    QStringList names;
    for (const QAbstractSeries* series : chart.series())
        if (!series->name().isEmpty()) names << series->name();
    if (!names.isEmpty()) parts << QStringLiteral("Leyenda: ") + names.join(QStringLiteral(", "));
    QStringList axes;
    for (const QAbstractAxis* axis : chart.axes())
        if (!axis->titleText().isEmpty()) axes << axis->titleText();
    if (!axes.isEmpty()) parts << QStringLiteral("Ejes: ") + axes.join(QStringLiteral(", "));
    return parts.isEmpty() ? QStringLiteral("Gráfica vacía") : parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void ReplaceChart(QChartView& view, QChart* chart) {
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
    // What a screen reader says of the chart: its title, its legend and its axes.
    view.setAccessibleDescription(ChartSummary(*chart));
    if (auto* fitted = qobject_cast<ChartView*>(&view)) fitted->FitLegend();
}

}  // namespace trazemo::explorer

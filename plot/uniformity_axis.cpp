#include "plot/uniformity_axis.h"

#include <QPen>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <algorithm>

#include "plot/number_axis.h"

namespace trazemo::plot {

namespace {

// Beyond this the deviation says only that the point is far from the centre.
constexpr double kMostPercent = 100;

}  // namespace

void AddUniformityAxis(QChart& chart, const std::vector<models::Deviation>& deviations, char separator) {
    if (deviations.empty()) return;
    auto* series = new QLineSeries;
    // Short enough for a picture's legend beside three other entries.
    series->setName(QStringLiteral("desviación de |B| del centro (%)"));
    QPen pen(QColor(0x6a, 0x3d, 0x9a));
    pen.setWidthF(1.5);
    pen.setStyle(Qt::DashDotLine);
    series->setPen(pen);
    double low = 0, high = 0;
    for (const models::Deviation& deviation : deviations) {
        series->append(deviation.alongCm, deviation.percent);
        low = std::min(low, deviation.percent);
        high = std::max(high, deviation.percent);
    }
    chart.addSeries(series);
    low = std::max(low, -kMostPercent);
    high = std::min(std::max(high, low + 1e-3), kMostPercent);
    const AxisTicks ticks = RoundTicks(low, high);
    auto* axis = NumberAxis(QStringLiteral("Desviación (%)"), ticks, separator);
    chart.addAxis(axis, Qt::AlignRight);
    series->attachAxis(axis);
    // The line's own coordinate: the chart's horizontal axis, which keeps its range.
    for (QAbstractAxis* horizontal : chart.axes(Qt::Horizontal)) {
        auto* x = static_cast<QCategoryAxis*>(horizontal);
        const double from = x->min(), to = x->max();
        series->attachAxis(x);
        x->setRange(from, to);
    }
    axis->setRange(ticks.from, ticks.to);
}

}  // namespace trazemo::plot

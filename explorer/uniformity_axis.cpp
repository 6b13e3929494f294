#include "explorer/uniformity_axis.h"

#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QCategoryAxis>
#include <algorithm>
#include <cmath>

#include "plot/number_axis.h"

namespace trazemo::explorer {

namespace {

// Beyond this the deviation says only that the point is far from the centre.
constexpr double kMostPercent = 100;

}  // namespace

std::vector<QPointF> UniformityPoints(const models::FieldRequest& line, const std::vector<models::FieldPoint>& points,
                                      const std::optional<double>& centre) {
    std::vector<QPointF> deviation;
    if (!centre || !(std::fabs(*centre) > 0) || !std::isfinite(*centre)) return deviation;
    const bool alongZo = line.points.zo.swept;
    for (const models::FieldPoint& point : points) {
        const std::optional<double>& b = point.sheet.b.value;
        if (!b) continue;
        const double percent = 100 * (*b - *centre) / *centre;
        if (std::isfinite(percent)) deviation.emplace_back(alongZo ? point.at.zCm : point.at.rhoCm, percent);
    }
    return deviation;
}

void AddUniformityAxis(QChart& chart, const std::vector<QPointF>& points, char separator) {
    if (points.empty()) return;
    auto* series = new QLineSeries;
    series->setName(QStringLiteral("desviación de |B| respecto del centro (%)"));
    QPen pen(QColor(0x6a, 0x3d, 0x9a));
    pen.setWidthF(1.5);
    pen.setStyle(Qt::DashDotLine);
    series->setPen(pen);
    for (const QPointF& point : points) series->append(point);
    chart.addSeries(series);
    double low = 0, high = 0;
    for (const QPointF& point : points) {
        low = std::min(low, point.y());
        high = std::max(high, point.y());
    }
    low = std::max(low, -kMostPercent);
    high = std::min(std::max(high, low + 1e-3), kMostPercent);
    const plot::AxisTicks ticks = plot::RoundTicks(low, high);
    auto* axis = plot::NumberAxis(QStringLiteral("Desviación de |B| (%)"), ticks, separator);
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

}  // namespace trazemo::explorer

#include "explorer/uniformity_axis.h"

#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "plot/chart_file.h"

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

void AddUniformityAxis(QChart& chart, const std::vector<QPointF>& points, char) {
    if (points.empty()) return;
    auto* series = new QLineSeries;
    series->setName(QStringLiteral("desviación de |B| respecto del centro (%)"));
    QPen pen(QColor(0x6a, 0x3d, 0x9a));
    pen.setWidthF(1.5);
    pen.setStyle(Qt::DashDotLine);
    series->setPen(pen);
    for (const QPointF& point : points) series->append(point);
    chart.addSeries(series);
    auto* axis = new QValueAxis;
    axis->setTitleText(QStringLiteral("Desviación de |B| (%)"));
    double low = 0, high = 0;
    for (const QPointF& point : points) {
        low = std::min(low, point.y());
        high = std::max(high, point.y());
    }
    low = std::max(low, -kMostPercent);
    high = std::min(std::max(high, low + 1e-3), kMostPercent);
    axis->setRange(low, high);
    axis->setTickInterval(plot::RoundTickInterval(high - low));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    chart.addAxis(axis, Qt::AlignRight);
    series->attachAxis(axis);
    // The line's own coordinate: the chart's horizontal axis.
    for (QAbstractAxis* horizontal : chart.axes(Qt::Horizontal)) series->attachAxis(horizontal);
}

}  // namespace trazemo::explorer

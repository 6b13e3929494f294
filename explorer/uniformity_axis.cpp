#include "explorer/uniformity_axis.h"

#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QCategoryAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "models/coil_field.h"
#include "plot/number_axis.h"

namespace trazemo::explorer {

namespace {

// Beyond this the deviation says only that the point is far from the centre.
constexpr double kMostPercent = 100;

// |B| at places along a line as its deviation from |B₀| in %.
std::vector<QPointF> Deviations(const std::vector<std::pair<double, std::optional<double>>>& along,
                                const std::optional<double>& centre) {
    std::vector<QPointF> deviation;
    if (!centre || !(std::fabs(*centre) > 0) || !std::isfinite(*centre)) return deviation;
    for (const auto& [place, b] : along) {
        if (!b) continue;
        const double percent = 100 * (*b - *centre) / *centre;
        if (std::isfinite(percent)) deviation.emplace_back(place, percent);
    }
    return deviation;
}

}  // namespace

std::vector<QPointF> UniformityPoints(const models::FieldRequest& line, const std::vector<models::FieldPoint>& points,
                                      const std::optional<double>& centre) {
    std::vector<std::pair<double, std::optional<double>>> along;
    for (const models::FieldPoint& point : points)
        along.emplace_back(line.points.zo.swept ? point.at.zCm : point.at.rhoCm, point.sheet.b.value);
    return Deviations(along, centre);
}

std::vector<QPointF> MeasuredUniformityPoints(const plot::MeasuredPlotData& data) {
    // The single winding's profile has no system centre to speak of.
    if (data.comparison.typedWinding) return {};
    const models::CoilSystem& system = data.comparison.system;
    const double offset = data.comparison.adjustment.offsetCm;
    // At the file's places, the system's own field: the system's middle sits at the offset.
    std::vector<std::pair<double, std::optional<double>>> along;
    for (const models::FieldPoint& point : data.curve)
        along.emplace_back(data.line.Along(point.at),
                           models::SheetFieldOf(system, {.rhoCm = point.at.rhoCm, .zCm = point.at.zCm - offset}).b.value);
    return Deviations(along, models::SheetFieldOf(system, {}).b.value);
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
    auto* axis = plot::NumberAxis(QStringLiteral("Desviación (%)"), ticks, separator);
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

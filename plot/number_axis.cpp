#include "plot/number_axis.h"

#include <QPen>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <algorithm>
#include <cmath>

#include "plot/chart_file.h"
#include "plot/picture_text.h"

namespace trazemo::plot {

namespace {

// More decades than this are labelled every second, fifth, tenth… decade.
constexpr int kMostDecadeLabels = 12;
const QColor kMinorGrid(0xee, 0xee, 0xee);

// A finite range with room for ticks that fifteen significant digits tell
// apart: about 1E-14 of the larger end, so a span below 1E-12 of it is
// widened about its middle.
void Normalise(double& from, double& to) {
    if (!std::isfinite(from) || !std::isfinite(to) || from > to) from = -1, to = 1;
    const double least = 1e-12 * std::max(std::fabs(from), std::fabs(to));
    if (!(to - from >= least)) {
        const double middle = from / 2 + to / 2;
        from = middle - least / 2;
        to = middle + least / 2;
    }
    if (!(from < to)) from = -1, to = 1;  // both ends 0
}

// Divided before subtracted: a span near the largest double stays finite.
double IntervalFor(double from, double to, int count) { return RoundTickInterval(to / count - from / count, 1); }

}  // namespace

AxisTicks TicksEvery(double from, double to, double interval) {
    AxisTicks ticks{from, to, {}};
    // A tick within a hair of an end belongs to the axis: the end moves onto it.
    constexpr double kHair = 1e-9;
    const double first = std::ceil(from / interval - kHair), last = std::floor(to / interval + kHair);
    for (double k = first; k <= last; ++k) ticks.at.push_back(k * interval);
    if (!ticks.at.empty()) {
        ticks.from = std::min(ticks.from, ticks.at.front());
        ticks.to = std::max(ticks.to, ticks.at.back());
    }
    return ticks;
}

AxisTicks RoundTicks(double from, double to, int count) {
    Normalise(from, to);
    return TicksEvery(from, to, IntervalFor(from, to, count));
}

AxisTicks RoundTicksOut(double from, double to, int count) {
    Normalise(from, to);
    const double interval = IntervalFor(from, to, count);
    const double low = std::floor(from / interval) * interval, high = std::ceil(to / interval) * interval;
    return TicksEvery(std::isfinite(low) ? low : from, std::isfinite(high) ? high : to, interval);
}

namespace {

// The categories end at the ticks, each labelled with `label(tick)`.
template <typename Label>
void SetCategories(QCategoryAxis& axis, const AxisTicks& ticks, Label label) {
    for (const QString& old : axis.categoriesLabels()) axis.remove(old);
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis.setStartValue(ticks.from);
    QString previous;
    for (const double tick : ticks.at) {
        const QString text = label(tick);
        if (text == previous) continue;  // a category's label is its key
        axis.append(text, tick);
        previous = text;
    }
    axis.setRange(ticks.from, ticks.to);
}

}  // namespace

void LabelTicks(QCategoryAxis& axis, const AxisTicks& ticks, char separator) {
    SetCategories(axis, ticks, [separator](double tick) { return PictureNumber(tick, separator); });
}

QCategoryAxis* NumberAxis(const QString& title, const AxisTicks& ticks, char separator) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(title);
    LabelTicks(*axis, ticks, separator);
    return axis;
}

QCategoryAxis* DecadeAxis(const QString& title, double logFrom, double logTo, char separator) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(title);
    if (!(std::isfinite(logFrom) && std::isfinite(logTo) && logFrom < logTo)) logFrom = -1, logTo = 1;
    const double decades = std::floor(logTo) - std::ceil(logFrom) + 1;
    // 1, 2, 5, 10, 20, 50… decades apart.
    double step = 1;
    for (int i = 0; decades / step > kMostDecadeLabels; ++i) step = (i % 3 == 1 ? 2.5 : 2) * step;
    AxisTicks ticks = TicksEvery(logFrom, logTo, step);
    ticks.from = logFrom, ticks.to = logTo;  // whole decades: exactly at the ends or within
    SetCategories(*axis, ticks, [separator](double k) { return PictureNumber(std::pow(10.0, k), separator); });
    return axis;
}

QLineSeries* AddDecadeGrid(QChart& chart) {
    auto* grid = new QLineSeries;
    grid->setPen(QPen(kMinorGrid, 1));
    chart.addSeries(grid);
    LeaveOutOfLegend(chart, grid);
    return grid;
}

void DrawDecadeGrid(QLineSeries& grid, QCategoryAxis& decades, QCategoryAxis& across) {
    const double from = decades.min(), to = decades.max();
    double a = across.min(), b = across.max();
    grid.attachAxis(&decades);
    grid.attachAxis(&across);
    // 2…9 times each labelled decade; between decades labelled further apart, the decades left unlabelled.
    std::vector<double> labelled;
    for (const QString& label : decades.categoriesLabels()) labelled.push_back(decades.endValue(label));
    const double step = labelled.size() > 1 ? labelled[1] - labelled[0] : 1;
    std::vector<double> lines;
    for (double k = std::floor(from) - step; k <= to; k += step) {
        if (step == 1)
            for (int m = 2; m <= 9; ++m) lines.push_back(k + std::log10(double(m)));
        else
            for (double d = 1; d < step; ++d) lines.push_back(k + d);
    }
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](double v) { return v <= from || v >= to; }), lines.end());
    // One line: across the plot at each value, then along its edge to the next.
    QList<QPointF> points;
    const bool horizontal = decades.orientation() == Qt::Horizontal;
    for (const double v : lines) {
        for (const double end : {a, b}) points.append(horizontal ? QPointF(v, end) : QPointF(end, v));
        std::swap(a, b);
    }
    grid.replace(points);
    // Attaching a series may move the axes: both keep their ranges.
    decades.setRange(from, to);
    across.setRange(std::min(a, b), std::max(a, b));
}

}  // namespace trazemo::plot

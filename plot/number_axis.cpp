#include "plot/number_axis.h"

#include <QPen>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QXYSeries>
#include <algorithm>
#include <cmath>

#include "plot/chart_file.h"
#include "plot/picture_text.h"

namespace trazemo::plot {

namespace {

// More decades than this are labelled every second, fifth, tenth… decade:
// evenly, where Qt Charts would hide at random the labels that overlap on a
// low chart.
constexpr int kMostDecadeLabels = 8;
// The characters of an axis's labels together: about what a chart's width shows side by side.
constexpr qsizetype kMostLabelCharacters = 40;
const QColor kMinorGrid(0xee, 0xee, 0xee);
const QString kDecadeGridName = QStringLiteral("trazemo-decade-grid");

// A finite range with room for ticks that fifteen significant digits tell
// apart, and that Qt Charts does not take for empty: a span below 1E-10 of
// the larger end is widened about its middle.
void Normalise(double& from, double& to) {
    if (!std::isfinite(from) || !std::isfinite(to) || from > to) from = -1, to = 1;
    const double least = 1e-10 * std::max(std::fabs(from), std::fabs(to));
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
    // Long labels (many digits, where the span is small beside the values) get fewer ticks.
    for (;; --count) {
        AxisTicks ticks = TicksEvery(from, to, IntervalFor(from, to, count));
        qsizetype characters = 0;
        for (const double tick : ticks.at) characters += PictureNumber(tick, '.').size();
        if (count <= 2 || characters <= kMostLabelCharacters) return ticks;
    }
}

AxisTicks RoundTicksOut(double from, double to, int count) {
    Normalise(from, to);
    const double interval = IntervalFor(from, to, count);
    const double low = std::floor(from / interval) * interval, high = std::ceil(to / interval) * interval;
    return TicksEvery(std::isfinite(low) ? low : from, std::isfinite(high) ? high : to, interval);
}

namespace {

const char* const kUnitProperty = "trazemo-value-unit";

// The categories end at the ticks, each labelled with `label(tick)`; the
// axis's coordinates are the values in `unit`.
template <typename Label>
void SetCategories(QCategoryAxis& axis, const AxisTicks& ticks, double unit, Label label) {
    for (const QString& old : axis.categoriesLabels()) axis.remove(old);
    // Qt Charts would cut a label to "…" where it finds less room than its
    // even share of the axis; the labels here are few and short, and a label
    // that would overlap another it hides.
    axis.setTruncateLabels(false);
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis.setProperty(kUnitProperty, unit);
    axis.setStartValue(ticks.from / unit);
    QString previous;
    for (const double tick : ticks.at) {
        const QString text = label(tick);
        if (text == previous) continue;  // a category's label is its key
        axis.append(text, tick / unit);
        previous = text;
    }
    axis.setRange(ticks.from / unit, ticks.to / unit);
}

}  // namespace

double ValueUnit(const QAbstractAxis& axis) {
    const QVariant unit = axis.property(kUnitProperty);
    return unit.isValid() ? unit.toDouble() : 1;
}

void LabelTicks(QCategoryAxis& axis, const AxisTicks& ticks, char separator) {
    // Qt Charts takes a span below about 1E-12 for none: a tiny one is drawn in a unit of its size.
    const double span = ticks.to - ticks.from;
    const double unit = span < 1e-6 ? std::pow(10.0, std::floor(std::log10(span))) : 1;
    SetCategories(axis, ticks, unit, [separator](double tick) { return PictureNumber(tick, separator); });
}

QCategoryAxis* NumberAxis(const QString& title, const AxisTicks& ticks, char separator) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(title);
    LabelTicks(*axis, ticks, separator);
    return axis;
}

void AttachInUnits(QChart& chart, QCategoryAxis& x, QCategoryAxis& y) {
    chart.addAxis(&x, Qt::AlignBottom);
    chart.addAxis(&y, Qt::AlignLeft);
    const double xFrom = x.min(), xTo = x.max(), yFrom = y.min(), yTo = y.max();
    const double xUnit = ValueUnit(x), yUnit = ValueUnit(y);
    for (QAbstractSeries* series : chart.series()) {
        auto* xy = static_cast<QXYSeries*>(series);
        if (xUnit != 1 || yUnit != 1) {
            QList<QPointF> points = xy->points();
            for (QPointF& point : points) point = QPointF(point.x() / xUnit, point.y() / yUnit);
            xy->replace(points);
        }
        series->attachAxis(&x);
        series->attachAxis(&y);
    }
    // Attaching a series fits the axes to it: they keep the ranges of their ticks.
    x.setRange(xFrom, xTo);
    y.setRange(yFrom, yTo);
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
    SetCategories(*axis, ticks, 1, [separator](double k) { return PictureNumber(std::pow(10.0, k), separator); });
    return axis;
}

QLineSeries* AddDecadeGrid(QChart& chart) {
    auto* grid = new QLineSeries;
    grid->setPen(QPen(kMinorGrid, 1));
    grid->setObjectName(kDecadeGridName);
    chart.addSeries(grid);
    LeaveOutOfLegend(chart, grid);
    return grid;
}

bool IsDecadeGrid(const QAbstractSeries& series) { return series.objectName() == kDecadeGridName; }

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

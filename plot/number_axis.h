#pragma once
// Chart axes labelled in the program's own number text: Qt Charts would
// format tick labels itself ("1E-05", "4E+98", "…" for a span it cannot
// resolve); these axes are category axes whose categories end at round
// ticks, each labelled PictureNumber(tick) at its value. A logarithmic scale
// is a linear axis over log10 of the value, labelled at whole decades, with
// the light lines at 2…9 times each decade drawn as a grey series.

#include <QString>
#include <vector>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QCategoryAxis;
class QLineSeries;

namespace trazemo::plot {

// An axis's range and its labelled ticks, in order, each within the range.
struct AxisTicks {
    double from = -1, to = 1;
    std::vector<double> at;
};

// The multiples of `interval` (a round number) within [from, to].
AxisTicks TicksEvery(double from, double to, double interval);

// About `count` ticks (fewer when their labels are long) at multiples of a
// round interval within [from, to], the
// range kept, unless it is too narrow for fifteen significant digits to tell
// its ticks apart (then it is widened about its middle); an empty or
// non-finite range becomes −1…1.
AxisTicks RoundTicks(double from, double to, int count = 6);

// The same with the ends moved out to the nearest ticks beyond them: about
// `count` intervals, `count` + 1 ticks.
AxisTicks RoundTicksOut(double from, double to, int count = 4);

// Labels `axis` (a new or reused category axis) with `ticks`: its range theirs,
// a label PictureNumber(tick, separator) ending a category at each tick. The
// axis's coordinates are the values in ValueUnit(axis): 1, unless the span is
// too small for Qt Charts to draw (below 1E-6), then a power of ten near it;
// the series on such an axis hold their values in that unit.
void LabelTicks(QCategoryAxis& axis, const AxisTicks& ticks, char separator);
double ValueUnit(const QAbstractAxis& axis);

// Adds the axes to the chart, x at the bottom and y at the left, and every
// series of the chart to both, its points taken into the axes' units.
void AttachInUnits(QChart& chart, QCategoryAxis& x, QCategoryAxis& y);

// A new linear axis titled `title` and labelled with `ticks`.
QCategoryAxis* NumberAxis(const QString& title, const AxisTicks& ticks, char separator);

// A new axis over log10 of the value from 10^logFrom to 10^logTo, labelled
// PictureNumber(10^k) at whole decades k (every decade, or every second,
// fifth, tenth… when there are too many to read).
QCategoryAxis* DecadeAxis(const QString& title, double logFrom, double logTo, char separator);

// The minor lines of a decade axis: an empty grey series out of the legend,
// added before the curves so that it lies under them, and then, once the
// decade axis and the axis across it span their ranges, attached to both and
// zig-zagging along the plot's edges through 2…9 times each labelled decade.
QLineSeries* AddDecadeGrid(QChart& chart);
void DrawDecadeGrid(QLineSeries& grid, QCategoryAxis& decades, QCategoryAxis& across);
// Whether a series of a chart is such a grid, not data.
bool IsDecadeGrid(const QAbstractSeries& series);

}  // namespace trazemo::plot

#pragma once
// Chart axes labelled in the program's own number text: Qt Charts would
// format tick labels itself ("1E-05", "4E+98", "…" for a span it cannot
// resolve); these axes are category axes whose categories end at round
// ticks, each labelled PictureNumber(tick) at its value. A logarithmic scale
// is a linear axis over log10 of the value, labelled at whole decades, with
// the light lines at 2…9 times each decade drawn as a grey series.

#include <QString>
#include <vector>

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

// About `count` ticks at multiples of a round interval within [from, to], the
// range kept, unless it is too narrow for fifteen significant digits to tell
// its ticks apart (then it is widened about its middle); an empty or
// non-finite range becomes −1…1.
AxisTicks RoundTicks(double from, double to, int count = 6);

// The same with the ends moved out to the nearest ticks beyond them: about
// `count` intervals, `count` + 1 ticks.
AxisTicks RoundTicksOut(double from, double to, int count = 4);

// Labels `axis` (a new or reused category axis) with `ticks`: its range theirs,
// a label PictureNumber(tick, separator) ending a category at each tick.
void LabelTicks(QCategoryAxis& axis, const AxisTicks& ticks, char separator);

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

}  // namespace trazemo::plot

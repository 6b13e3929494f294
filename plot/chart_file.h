#pragma once
// A chart drawn into a file: SVG or PNG by the file's ending, at a given size,
// and the axis ranges that span every series.

#include <QSize>
#include <QByteArray>
#include <QString>
#include <functional>

class QAbstractSeries;
class QChart;
class QPainter;
class QFont;
class QPen;

namespace trazemo::plot {

// Linear axes for the chart's series, all of them line or scatter series: x
// titled `xTitle` and spanning exactly the points, the field in mT with round
// ticks, from 0 unless it goes visibly negative; labelled as NumberAxis does.
void AttachFieldAxes(QChart& chart, const QString& xTitle, char separator);

// The distance between ticks nearest to span/`ticks` that is 1, 2, 2.5 or 5
// times a power of ten.
double RoundTickInterval(double span, int ticks = 6);

// The legend tells colours (components) and line styles (models) apart
// instead of naming every curve: an entry of its own, a line drawn with `pen`
// and no points, and curves left out of the legend.
void AddLegendEntry(QChart& chart, const QString& name, const QPen& pen);
// The pen of a legend's sample of a line drawn with `pen`: the same colour,
// width and dashes, the dashes shrunk so that two of them show in the short
// sample the legend draws with `font`.
QPen LegendSamplePen(QPen pen, const QFont& font);
void LeaveOutOfLegend(QChart& chart, QAbstractSeries* series);

// Writes the bytes as the file's whole new content, or leaves the file as it
// was: the bytes go to a temporary file that replaces it only once complete.
bool WriteWhole(const QString& file, const QByteArray& bytes);

// Paints a picture of `size` pixels with `paint` into `file`: SVG (titled
// `title`) when its name ends in .svg, otherwise PNG on white, written whole
// or not at all. Returns whether the file was written.
bool WritePicture(const QString& file, QSize size, const QString& title,
                  const std::function<void(QPainter&)>& paint);

// Needs a QApplication. On failure returns false with the reason in `error`.
bool WriteChartFile(QChart& chart, const QString& title, const QString& file, QSize size, QString& error);
// The same under a band of `aboveSize` painted first by `above` (a table
// the chart belongs with): the picture is as wide as the wider of the two.
bool WriteChartFile(QChart& chart, const QString& title, const QString& file, QSize size, QString& error,
                    QSize aboveSize, const std::function<void(QPainter&)>& above);

}  // namespace trazemo::plot

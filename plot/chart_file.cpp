#include "plot/chart_file.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QSaveFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QXYSeries>
#include <QtCharts/QCategoryAxis>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "plot/number_axis.h"

namespace trazemo::plot {

double RoundTickInterval(double span, int ticks) {
    const double wanted = span / ticks;
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    double best = decade;
    for (const double round : {2.0, 2.5, 5.0, 10.0})
        if (std::fabs(std::log(round * decade / wanted)) < std::fabs(std::log(best / wanted))) best = round * decade;
    return best;
}

void AttachFieldAxes(QChart& chart, const QString& xTitle, char separator) {
    // The axes span every series, not only the first one attached.
    double xMin = INFINITY, xMax = -INFINITY, yMin = 0, yMax = 0;
    for (QAbstractSeries* series : chart.series())
        for (const QPointF& point : static_cast<QXYSeries*>(series)->points()) {
            xMin = std::min(xMin, point.x());
            xMax = std::max(xMax, point.x());
            yMin = std::min(yMin, point.y());
            yMax = std::max(yMax, point.y());
        }
    // The swept coordinate spans exactly the points (a single place a unit
    // each side), with ticks at round values wherever the ends fall; the field
    // ends at round ticks, from 0 unless it goes visibly negative.
    if (xMin == xMax) xMin -= 1, xMax += 1;
    if (yMin < 0 && -yMin < 0.01 * (yMax - yMin)) yMin = 0;
    // A field that is zero everywhere lies in the middle of a unit's span.
    if (!(yMin < yMax)) yMin = -1, yMax = 1;
    const AxisTicks xTicks = RoundTicks(xMin, xMax), yTicks = RoundTicksOut(yMin, yMax);
    auto* xAxis = NumberAxis(xTitle, xTicks, separator);
    auto* yAxis = NumberAxis(QStringLiteral("Campo magnético (mT)"), yTicks, separator);
    AttachInUnits(chart, *xAxis, *yAxis);
}

QPen LegendSamplePen(QPen pen, const QFont& font) {
    if (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen) return pen;
    // Qt Charts draws a line's sample 1.5 times half its font's height long,
    // some 11 px: a dash of a 4 px pen is 16 px, and the sample showed a part
    // of one, as if solid. The pattern shrinks until a dash, its gap and the
    // next dash fill the sample; flat ends, so that the dashes' ends do not
    // close the gaps.
    const qreal sample = std::round(QFontMetrics(font).height() / 2 * 1.5);
    const qreal width = std::max<qreal>(pen.widthF(), 1);
    QList<qreal> pattern = pen.dashPattern();  // in pen widths
    const qreal period = std::accumulate(pattern.begin(), pattern.end(), qreal(0));
    const qreal scale = std::min<qreal>(1, sample / ((period + pattern.front()) * width));
    for (qreal& length : pattern) length *= scale;
    pen.setDashPattern(pattern);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void AddLegendEntry(QChart& chart, const QString& name, const QPen& pen) {
    auto* entry = new QLineSeries;
    entry->setName(name);
    entry->setPen(LegendSamplePen(pen, chart.legend()->font()));
    chart.addSeries(entry);
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

void LeaveOutOfLegend(QChart& chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

bool WriteWhole(const QString& file, const QByteArray& bytes) {
    QSaveFile output(file);
    return output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() && output.commit();
}

bool WritePicture(const QString& file, QSize size, const QString& title,
                  const std::function<void(QPainter&)>& paint) {
    if (file.toLower().endsWith(QStringLiteral(".svg"))) {
        QBuffer buffer;
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        paint(painter);
        painter.end();
        // The generator gives the size in millimetres at its own resolution;
        // pixels are what was asked for and what every viewer reads alike.
        QString text = QString::fromUtf8(buffer.data());
        text.replace(QRegularExpression(QStringLiteral("width=\"[0-9.]+mm\" height=\"[0-9.]+mm\"")),
                     QStringLiteral("width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height()));
        return WriteWhole(file, text.toUtf8());
    }
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") && WriteWhole(file, png);
}

bool WriteChartFile(QChart& chart, const QString& title, const QString& file, QSize size, QString& error) {
    return WriteChartFile(chart, title, file, size, error, QSize(0, 0), {});
}

bool WriteChartFile(QChart& chart, const QString& title, const QString& file, QSize size, QString& error,
                    QSize aboveSize, const std::function<void(QPainter&)>& above) {
    QGraphicsScene scene;
    scene.addItem(&chart);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    chart.setGeometry(area);
    chart.setMinimumSize(area.size());
    chart.setMaximumSize(area.size());
    const QSize whole(std::max(size.width(), aboveSize.width()), size.height() + aboveSize.height());
    const bool written = WritePicture(file, whole, title, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        if (above) {
            above(painter);
            painter.translate(0, aboveSize.height());
        }
        scene.render(&painter, area, area);
    });
    scene.removeItem(&chart);
    if (!written) error = QStringLiteral("cannot write the plot to '%1'").arg(file);
    return written;
}

}  // namespace trazemo::plot

#include "profile/profile_plot.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsScene>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "compute/field_inputs.h"
#include "compute/ideal_solenoid.h"

namespace trazemo::profile {

namespace {

QLineSeries* Series(const QString& name, const QColor& color, qreal width, Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(color, width, style));
    return series;
}

// The winding's data as a subtitle, in the window's words.
QString Subtitle(const ProfileOptions& o) {
    const QString fixed = o.SweepsZo() ? QStringLiteral("Ro = %1 cm").arg(o.ro.from)
                                       : QStringLiteral("Zo = %1 cm").arg(o.zo.from);
    return QStringLiteral("%1 vueltas/m, radio %2 cm, longitud %3 cm, corriente %4 A, paso %5 rad, %6")
        .arg(o.turns)
        .arg(o.radiusCm)
        .arg(o.lengthCm)
        .arg(o.current)
        .arg(o.step)
        .arg(fixed);
}

void AddIdealCurve(QChart& chart, const ProfileOptions& o) {
    QLineSeries* ideal = Series(QStringLiteral("Bz del solenoide ideal"), Qt::black, 1.5, Qt::DashLine);
    const double L = Metres(o.lengthCm), a = Metres(o.radiusCm);
    // Finer than the points, so that the curve is smooth between them.
    const Coordinate fine{o.zo.from, o.zo.to, std::max(400, o.zo.count), true};
    for (int i = 0; i < fine.count; ++i) {
        const double zo = fine.At(i);
        ideal->append(zo, IdealAxialField(o.turns, o.current, L, a, zo / 100) * 1000);
    }
    chart.addSeries(ideal);
}

}  // namespace

bool WritePlot(const ProfileOptions& options, const std::vector<PointResult>& points, QString& error) {
    QChart chart;
    const QString title = QStringLiteral("Campo magnético del trazemo a lo largo de %1")
                              .arg(options.SweepsZo() ? QStringLiteral("Zo") : QStringLiteral("Ro"));
    // The winding's data in a smaller line under the title.
    chart.setTitle(title + QStringLiteral("<br><small>") + Subtitle(options) + QStringLiteral("</small>"));
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);

    // Bz and |B| coincide near the axis: Bz is drawn wide underneath, so that
    // both stay visible.
    QLineSeries* br = Series(QStringLiteral("Br"), QColor(0x1f, 0x77, 0xb4), 2);
    QLineSeries* bz = Series(QStringLiteral("Bz"), QColor(0xf0, 0x80, 0x80), 6);
    QLineSeries* b = Series(QStringLiteral("|B|"), QColor(0x2c, 0xa0, 0x2c), 2);
    for (const PointResult& point : points) {
        if (!point.field) continue;  // a point whose sum faulted has no value
        const double x = options.SweepsZo() ? point.zoCm : point.roCm;
        br->append(x, point.field->By * 1000);
        bz->append(x, point.field->Bz * 1000);
        b->append(x, point.field->B * 1000);
    }
    for (QLineSeries* series : {br, bz, b}) chart.addSeries(series);
    if (options.SweepsZo() && options.ro.from == 0) AddIdealCurve(chart, options);

    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(options.SweepsZo() ? QStringLiteral("Zo: posición axial desde el centro (cm)")
                                           : QStringLiteral("Ro: distancia radial al eje (cm)"));
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(QStringLiteral("Campo magnético (mT)"));
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    // The axes span every series, not only the first one attached.
    double xMin = INFINITY, xMax = -INFINITY, yMin = 0, yMax = 0;
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        for (const QPointF& point : static_cast<QLineSeries*>(series)->points()) {
            xMin = std::min(xMin, point.x());
            xMax = std::max(xMax, point.x());
            yMin = std::min(yMin, point.y());
            yMax = std::max(yMax, point.y());
        }
    }
    // The swept coordinate spans exactly the points; the field gets round ticks,
    // from 0 unless it goes visibly negative.
    if (xMin < xMax) xAxis->setRange(xMin, xMax);
    xAxis->setTickCount(7);
    if (yMin < 0 && -yMin < 0.01 * (yMax - yMin)) yMin = 0;
    yAxis->setRange(yMin, yMax);
    yAxis->applyNiceNumbers();
    xAxis->setLabelFormat(QStringLiteral("%g"));
    yAxis->setLabelFormat(QStringLiteral("%g"));

    QGraphicsScene scene;
    scene.addItem(&chart);
    const QRectF area(QPointF(0, 0), QSizeF(options.plotSize));
    chart.setGeometry(area);
    chart.setMinimumSize(area.size());
    chart.setMaximumSize(area.size());

    bool written = false;
    if (options.plotFile.toLower().endsWith(QStringLiteral(".svg"))) {
        QBuffer buffer;
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(options.plotSize);
        svg.setViewBox(area);
        svg.setTitle(title);
        QPainter painter;
        if (painter.begin(&svg)) {
            scene.render(&painter, area, area);
            painter.end();
            // The generator gives the size in millimetres at its own resolution;
            // pixels are what was asked for and what every viewer reads alike.
            QString text = QString::fromUtf8(buffer.data());
            text.replace(QRegularExpression(QStringLiteral("width=\"[0-9.]+mm\" height=\"[0-9.]+mm\"")),
                         QStringLiteral("width=\"%1\" height=\"%2\"")
                             .arg(options.plotSize.width())
                             .arg(options.plotSize.height()));
            QFile file(options.plotFile);
            written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 &&
                      file.flush();
        }
    } else {
        QImage image(options.plotSize, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            scene.render(&painter, area, area);
        }
        written = image.save(options.plotFile, "PNG");
    }
    scene.removeItem(&chart);
    if (!written) error = QStringLiteral("cannot write the plot to '%1'").arg(options.plotFile);
    return written;
}

}  // namespace trazemo::profile

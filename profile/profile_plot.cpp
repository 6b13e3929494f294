#include "profile/profile_plot.h"

#include <algorithm>
#include <cmath>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "compute/field_inputs.h"
#include "compute/ideal_solenoid.h"
#include "profile/chart_file.h"

namespace trazemo::profile {

namespace {

QLineSeries* Series(const QString& name, const QColor& color, qreal width, Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(color, width, style));
    return series;
}

}  // namespace

QString PlotSubtitle(const ProfileOptions& o) {
    const QString fixed = o.SweepsZo()   ? QStringLiteral("Ro = %1 cm").arg(o.ro.from)
                          : o.SweepsRo() ? QStringLiteral("Zo = %1 cm").arg(o.zo.from)
                                         : QStringLiteral("Zo = %1 cm, Ro = %2 cm").arg(o.zo.from).arg(o.ro.from);
    const QString step = o.stepSweep ? QString() : QStringLiteral("paso %1 rad, ").arg(o.step);
    return QStringLiteral("%1 vueltas/m, radio %2 cm, longitud %3 cm, corriente %4 A, %5%6")
        .arg(o.turns)
        .arg(o.radiusCm)
        .arg(o.lengthCm)
        .arg(o.current)
        .arg(step, fixed);
}

namespace {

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
    chart.setTitle(title + QStringLiteral("<br><small>") + PlotSubtitle(options) + QStringLiteral("</small>"));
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

    AttachFieldAxes(chart, options.SweepsZo() ? QStringLiteral("Zo: posición axial desde el centro (cm)")
                                              : QStringLiteral("Ro: distancia radial al eje (cm)"));
    return WriteChartFile(chart, title, options.plotFile, options.plotSize, error);
}

}  // namespace trazemo::profile

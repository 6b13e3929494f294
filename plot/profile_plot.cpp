#include "plot/profile_plot.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

#include "models/sizes_in_cm.h"
#include "models/model_field.h"
#include "plot/chart_file.h"
#include "plot/picture_text.h"

namespace trazemo::plot {

namespace {

QLineSeries* Series(const QString& name, const QColor& color, qreal width, Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(color, width, style));
    return series;
}

}  // namespace

// The coordinate that stays fixed along a line, or both of a single point.
QString FixedCoordinates(const models::PointSet& points, char separator) {
    auto number = [separator](double value) { return PictureNumber(value, separator); };
    return points.zo.swept   ? QStringLiteral("Ro = %1 cm").arg(number(points.ro.from))
           : points.ro.swept ? QStringLiteral("Zo = %1 cm").arg(number(points.zo.from))
                             : QStringLiteral("Zo = %1 cm, Ro = %2 cm").arg(number(points.zo.from), number(points.ro.from));
}

QString PlotSubtitle(const models::Winding& w, const models::PointSet& points, bool withStep, char separator) {
    auto number = [separator](double value) { return PictureNumber(value, separator); };
    const QString fixed = FixedCoordinates(points, separator);
    const QString step = withStep ? QStringLiteral("paso %1 rad, ").arg(number(w.step)) : QString();
    return QStringLiteral("%1 vueltas/m, radio %2 cm, longitud %3 cm, corriente %4 A, %5%6")
        .arg(number(w.turns), number(w.radiusCm), number(w.lengthCm), number(w.current), step, fixed);
}

QString SystemSubtitle(const models::CoilSystem& system, char separator, bool withCurrents, SystemDigits digits) {
    auto number = [separator, digits](double value) {
        return digits == SystemDigits::All ? PictureNumber(value, separator) : PictureMeasure(value, separator);
    };
    QStringList coils;
    for (const models::Coil& coil : system.coils) {
        const models::CoilCm cm = models::InCentimetres(coil);
        QString text;
        switch (coil.kind) {
        case models::CoilKind::Loop: text = QStringLiteral("espira a = %1 cm").arg(number(cm.radius)); break;
        case models::CoilKind::Solenoid:
            text = QStringLiteral("solenoide a = %1 cm, L = %2 cm").arg(number(cm.radius), number(cm.length));
            break;
        case models::CoilKind::Thick:
            text = QStringLiteral("bobina %1–%2 cm, L = %3 cm").arg(number(cm.inner), number(cm.outer), number(cm.length));
            break;
        }
        text += QStringLiteral(", N = %1, z = %2 cm").arg(number(coil.turns), number(cm.centre));
        if (withCurrents) text += QStringLiteral(", %1 A").arg(number(coil.current));
        coils << text;
    }
    return coils.join(QStringLiteral("; "));
}

QString SystemShortSubtitle(const models::CoilSystem& system) {
    const int count = int(system.coils.size());
    return count == 1 ? QStringLiteral("1 bobina") : QStringLiteral("%1 bobinas coaxiales").arg(count);
}

QString RequestSubtitle(const models::FieldRequest& request, char separator) {
    if (request.typedWinding) return PlotSubtitle(*request.typedWinding, request.points, true, separator);
    const models::PointSet& points = request.points;
    auto number = [separator](double value) { return PictureNumber(value, separator); };
    const QString fixed = FixedCoordinates(points, separator);
    const QString step = request.models.helix
                             ? QStringLiteral("paso %1 rad, ").arg(number(request.helixStep))
                             : QString();
    return SystemSubtitle(request.system, separator) + QStringLiteral("; ") + step + fixed;
}

QString LineAxisTitle(bool alongZo) {
    return alongZo ? QStringLiteral("Zo: posición axial desde el centro (cm)")
                   : QStringLiteral("Ro: distancia radial al eje (cm)");
}

namespace {

void AddIdealCurve(QChart& chart, const std::vector<models::AxisCurvePoint>& curve) {
    QLineSeries* ideal = Series(QStringLiteral("Bz del solenoide ideal"), Qt::black, 1.5, Qt::DashLine);
    for (const models::AxisCurvePoint& point : curve) ideal->append(point.zoCm, point.bz * 1000);
    chart.addSeries(ideal);
}

}  // namespace

bool WritePlot(const models::FieldRequest& request, const std::vector<models::FieldPoint>& points,
               const std::vector<models::AxisCurvePoint>& idealCurve, const PictureFile& picture, QString& error) {
    const bool alongZo = request.points.zo.swept;
    QChart chart;
    const QString title = QStringLiteral("Campo magnético del solenoide a lo largo de %1")
                              .arg(alongZo ? QStringLiteral("Zo") : QStringLiteral("Ro"));
    // The winding's data in a smaller line under the title.
    chart.setTitle(title + QStringLiteral("<br><small>") +
                   RequestSubtitle(request, picture.separator) +
                   QStringLiteral("</small>"));
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);

    // Bz and |B| coincide near the axis: Bz is drawn wide underneath, so that
    // both stay visible. Br is the calculator's, along its fixed y axis.
    QLineSeries* br = Series(QStringLiteral("Br"), QColor(0x1f, 0x77, 0xb4), 2);
    QLineSeries* bz = Series(QStringLiteral("Bz"), QColor(0xf0, 0x80, 0x80), 6);
    QLineSeries* b = Series(QStringLiteral("|B|"), QColor(0x2c, 0xa0, 0x2c), 2);
    for (const models::FieldPoint& point : points) {
        const models::Field& f = point.helix;
        if (!f.Whole()) continue;  // a point whose sum faulted has no value
        const double x = alongZo ? point.at.zCm : point.at.rhoCm;
        br->append(x, models::AlongFixedAxis(*f.br.value, point.at.rhoCm) * 1000);
        bz->append(x, *f.bz.value * 1000);
        b->append(x, *f.b.value * 1000);
    }
    for (QLineSeries* series : {br, bz, b}) chart.addSeries(series);
    if (!idealCurve.empty()) AddIdealCurve(chart, idealCurve);

    AttachFieldAxes(chart, LineAxisTitle(alongZo), picture.separator);
    return WriteChartFile(chart, title, picture.file, picture.size, error);
}

}  // namespace trazemo::plot

#include "plot/model_plot.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <iterator>

#include "plot/chart_file.h"
#include "plot/model_style.h"
#include "plot/picture_text.h"
#include "plot/uniformity_axis.h"

namespace trazemo::plot {

using models::Field;
using models::FieldPoint;
using models::FieldRequest;

namespace {

struct Component {
    const char* name;
    QColor color;
    qreal width;
    const models::Component Field::*cell;
};

// The colour tells the component, the line style the model. Bz lies under |B|
// wherever the field is axial, so it is drawn wider, underneath.
const Component kComponents[] = {
    {"Bz", QColor(0xf0, 0x80, 0x80), 5, &Field::bz},
    {"Br", QColor(0x1f, 0x77, 0xb4), 2, &Field::br},
    {"|B|", QColor(0x2c, 0xa0, 0x2c), 2, &Field::b},
    {"Bt", QColor(0x94, 0x67, 0xbd), 2, &Field::bt},
};

// One series per component, its colour the component's and its line style
// the model's, of the model that has a value somewhere and is
// not zero everywhere (the helix's Bt on the axis, the formula's Br): a
// model's missing values (off the axis, on the sheet) leave gaps the line
// bridges; a single value is drawn as a dot. Where the whole field is zero
// (no current), every component with values is drawn, as zero.
void AddModel(QChart& chart, bool alongZo, const std::vector<FieldPoint>& points, models::Model model,
              bool zeroField, bool (&shown)[std::size(kComponents)]) {
    const Qt::PenStyle style = ModelLineStyle(model);
    bool drawn = false;
    for (const Component& component : kComponents) {
        QList<QPointF> values;
        bool nonZero = false;
        for (const FieldPoint& point : points) {
            const models::Component& cell = point.Of(model).*component.cell;
            if (!cell.value) continue;
            const double millitesla = *cell.value * 1000;
            nonZero |= millitesla != 0;
            values.append(QPointF(alongZo ? point.at.zCm : point.at.rhoCm, millitesla));
        }
        if (values.isEmpty() || (!nonZero && !zeroField)) continue;
        QXYSeries* series = nullptr;
        if (values.size() == 1) {
            auto* dot = new QScatterSeries;
            dot->setMarkerSize(10);
            dot->setColor(component.color);
            dot->setBorderColor(component.color);
            series = dot;
        } else {
            series = new QLineSeries;
            series->setPen(QPen(component.color, component.width, style));
        }
        series->append(values);
        chart.addSeries(series);
        LeaveOutOfLegend(chart, series);
        shown[&component - kComponents] = true;
        drawn = true;
    }
    // The legend names only the models drawn: not the formula off the axis.
    if (drawn) AddLegendEntry(chart, QString::fromUtf8(models::NamesOf(model).spanish), QPen(Qt::black, 2, style));
}

}  // namespace

QString ModelPlotTitle(const FieldRequest& request) {
    const QString along = request.points.zo.swept ? QStringLiteral("Zo") : QStringLiteral("Ro");
    // A system's models are sums over its coils, the helix only where every coil is a solenoid.
    if (!request.typedWinding) return QStringLiteral("Los modelos del sistema de bobinas a lo largo de %1").arg(along);
    return QStringLiteral("Tres modelos del mismo bobinado a lo largo de %1").arg(along);
}

void BuildModelChart(QChart& chart, const FieldRequest& request, const std::vector<FieldPoint>& points,
                     char separator) {
    const bool alongZo = request.points.zo.swept;
    chart.setTitle(ModelPlotTitle(request) + QStringLiteral("<br><small>") +
                   RequestSubtitle(request, separator) + QStringLiteral("</small>"));
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);
    // The legend: the models' line styles, then the colours of the components drawn.
    bool shown[std::size(kComponents)] = {};
    bool zeroField = true;
    for (const FieldPoint& point : points)
        for (const models::Model model : models::kModels)
            for (const Component& component : kComponents)
                if (request.models.Has(model)) {
                    const models::Component& cell = point.Of(model).*component.cell;
                    zeroField &= !cell.value || *cell.value == 0;
                }
    for (const models::Model model : models::kModels)
        if (request.models.Has(model)) AddModel(chart, alongZo, points, model, zeroField, shown);
    for (std::size_t i = 0; i < std::size(kComponents); ++i)
        if (shown[i]) AddLegendEntry(chart, QLatin1String(kComponents[i].name), QPen(kComponents[i].color, 4));
    AttachFieldAxes(chart, LineAxisTitle(alongZo), separator);
    // A coil system's uniform region at a glance; the single winding's chart as it always was.
    if (!request.typedWinding) AddUniformityAxis(chart, models::DeviationsAlong(request, points), separator);
}

bool WriteModelPlot(const FieldRequest& request, const std::vector<FieldPoint>& points, const PictureFile& picture,
                    QString& error) {
    QChart chart;
    BuildModelChart(chart, request, points, picture.separator);
    return WriteChartFile(chart, ModelPlotTitle(request), picture.file, picture.size, error);
}

}  // namespace trazemo::plot

#include "profile/model_plot.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <iterator>

#include "profile/chart_file.h"
#include "profile/profile_plot.h"

namespace trazemo::profile {

const char* const kHelixName = "hélice (suma)";
const char* const kSheetName = "lámina de corriente (exacta)";
const char* const kIdealName = "fórmula ideal en el eje";

namespace {

struct Component {
    const char* name;
    QColor color;
    qreal width;
    const Cell ModelField::*cell;
};

// The colour tells the component, the line style the model. Bz lies under |B|
// wherever the field is axial, so it is drawn wider, underneath.
const Component kComponents[] = {
    {"Bz", QColor(0xf0, 0x80, 0x80), 5, &ModelField::bz},
    {"Br", QColor(0x1f, 0x77, 0xb4), 2, &ModelField::br},
    {"|B|", QColor(0x2c, 0xa0, 0x2c), 2, &ModelField::b},
    {"Bt", QColor(0x94, 0x67, 0xbd), 2, &ModelField::bt},
};

struct Model {
    const char* name;
    Qt::PenStyle style;
    const ModelField ModelPoint::*field;
};

// One series per component, its colour the component's and its line style
// the model's, of the model that has a value somewhere and is
// not zero everywhere (the helix's Bt on the axis, the formula's Br): a
// model's missing values (off the axis, on the sheet) leave gaps the line
// bridges; a single value is drawn as a dot.
void AddModel(QChart& chart, const ProfileOptions& options, const std::vector<ModelPoint>& points,
              const Model& model, bool (&shown)[std::size(kComponents)]) {
    for (const Component& component : kComponents) {
        QList<QPointF> values;
        bool nonZero = false;
        for (const ModelPoint& point : points) {
            const Cell& cell = (point.*model.field).*component.cell;
            if (!cell.value) continue;
            const double millitesla = *cell.value * 1000;
            nonZero |= millitesla != 0;
            values.append(QPointF(options.SweepsZo() ? point.zoCm : point.roCm, millitesla));
        }
        if (!nonZero) continue;
        QXYSeries* series = nullptr;
        if (values.size() == 1) {
            auto* dot = new QScatterSeries;
            dot->setMarkerSize(10);
            dot->setColor(component.color);
            dot->setBorderColor(component.color);
            series = dot;
        } else {
            series = new QLineSeries;
            series->setPen(QPen(component.color, component.width, model.style));
        }
        series->append(values);
        chart.addSeries(series);
        LeaveOutOfLegend(chart, series);
        shown[&component - kComponents] = true;
    }
    AddLegendEntry(chart, QString::fromUtf8(model.name), QPen(Qt::black, 2, model.style));
}

}  // namespace

QString ModelPlotTitle(const ProfileOptions& options) {
    return QStringLiteral("Tres modelos del mismo bobinado a lo largo de %1")
        .arg(options.SweepsZo() ? QStringLiteral("Zo") : QStringLiteral("Ro"));
}

void BuildModelChart(QChart& chart, const ProfileOptions& options, const std::vector<ModelPoint>& points) {
    chart.setTitle(ModelPlotTitle(options) + QStringLiteral("<br><small>") + PlotSubtitle(options) +
                   QStringLiteral("</small>"));
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);
    // The legend: the models' line styles, then the colours of the components drawn.
    bool shown[std::size(kComponents)] = {};
    if (options.models.helix)
        AddModel(chart, options, points, {kHelixName, Qt::SolidLine, &ModelPoint::helixField}, shown);
    if (options.models.sheet) AddModel(chart, options, points, {kSheetName, Qt::DashLine, &ModelPoint::sheet}, shown);
    if (options.models.ideal) AddModel(chart, options, points, {kIdealName, Qt::DotLine, &ModelPoint::ideal}, shown);
    for (std::size_t i = 0; i < std::size(kComponents); ++i)
        if (shown[i]) AddLegendEntry(chart, QLatin1String(kComponents[i].name), QPen(kComponents[i].color, 4));
    AttachFieldAxes(chart, options.SweepsZo() ? QStringLiteral("Zo: posición axial desde el centro (cm)")
                                              : QStringLiteral("Ro: distancia radial al eje (cm)"));
}

bool WriteModelPlot(const ProfileOptions& options, const std::vector<ModelPoint>& points, QString& error) {
    QChart chart;
    BuildModelChart(chart, options, points);
    return WriteChartFile(chart, ModelPlotTitle(options), options.plotFile, options.plotSize, error);
}

}  // namespace trazemo::profile

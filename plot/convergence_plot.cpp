#include "plot/convergence_plot.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QCategoryAxis>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "plot/chart_file.h"
#include "plot/number_axis.h"
#include "plot/picture_text.h"

namespace trazemo::plot {

using models::ConvergenceResult;
using models::Field;
using models::StepPoint;

namespace {

struct ComponentLine {
    const char* name;
    QColor color;
    const models::Component Field::*cell;
};

const ComponentLine kComponentLines[] = {
    {"|B|", QColor(0x2c, 0xa0, 0x2c), &Field::b},
    {"Bz", QColor(0xf0, 0x80, 0x80), &Field::bz},
    {"Br", QColor(0x1f, 0x77, 0xb4), &Field::br},
    {"Bt", QColor(0x94, 0x67, 0xbd), &Field::bt},
};

// |helix − reference| in mT at every step where both have a value and they
// differ (a logarithmic axis has no 0), as a line with its points marked, in
// log10 of the step and of the difference: the axes are decade axes.
bool AddDifferences(QChart& chart, const ConvergenceResult& result, const Field& reference,
                    const ComponentLine& component, Qt::PenStyle style) {
    auto* series = new QLineSeries;
    for (const StepPoint& step : result.steps) {
        const models::Component difference = models::Difference(step.helix.*component.cell, reference.*component.cell);
        if (difference.value && *difference.value != 0)
            series->append(std::log10(step.step), std::log10(std::fabs(*difference.value) * 1000));
    }
    if (series->count() == 0) {
        delete series;
        return false;
    }
    series->setPen(QPen(component.color, 2, style));
    series->setPointsVisible(true);
    chart.addSeries(series);
    LeaveOutOfLegend(chart, series);
    return true;
}

// Whole decades around the values, at least one, in log10 of the value.
QCategoryAxis* FittedDecadeAxis(const QString& title, double logLow, double logHigh, char separator) {
    const double from = std::floor(logLow);
    return DecadeAxis(title, from, std::max(std::ceil(logHigh), from + 1), separator);
}

}  // namespace

QString ConvergencePlotTitle() { return QStringLiteral("Convergencia de la suma de la hélice con el paso angular"); }

void BuildConvergenceChart(QChart& chart, const models::Winding& winding, const ConvergenceResult& result,
                           char separator) {
    chart.setTitle(ConvergencePlotTitle() + QStringLiteral("<br><small>") +
                   PlotSubtitle(winding, models::PointSet::Point(result.at.zCm, result.at.rhoCm), false, separator) +
                   QStringLiteral("</small>"));
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);

    QLineSeries* stepGrid = AddDecadeGrid(chart);
    QLineSeries* differenceGrid = AddDecadeGrid(chart);
    // The legend: the references' line styles, then the components' colours.
    const Field& finest = result.steps[result.finest].helix;
    bool shown[std::size(kComponentLines)] = {};
    for (const ComponentLine& component : kComponentLines)
        shown[&component - kComponentLines] |= AddDifferences(chart, result, finest, component, Qt::SolidLine);
    AddLegendEntry(chart, QStringLiteral("hélice − paso más fino"), QPen(Qt::black, 2, Qt::SolidLine));
    // The sheet has no Bt: the helix's Bt is the whole of that difference (its
    // value in the table), not a sign of convergence.
    for (const ComponentLine& component : kComponentLines)
        if (component.cell != &Field::bt)
            shown[&component - kComponentLines] |=
                AddDifferences(chart, result, result.sheet, component, Qt::DashLine);
    AddLegendEntry(chart, QStringLiteral("hélice − lámina de corriente"), QPen(Qt::black, 2, Qt::DashLine));
    for (std::size_t i = 0; i < std::size(kComponentLines); ++i)
        if (shown[i]) AddLegendEntry(chart, QLatin1String(kComponentLines[i].name), QPen(kComponentLines[i].color, 4));

    double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
    for (const StepPoint& step : result.steps) {
        xMin = std::min(xMin, std::log10(step.step));
        xMax = std::max(xMax, std::log10(step.step));
    }
    for (QAbstractSeries* series : chart.series())
        for (const QPointF& point : static_cast<QLineSeries*>(series)->points()) {
            yMin = std::min(yMin, point.y());
            yMax = std::max(yMax, point.y());
        }
    // No difference at all (every step equal): the axis spans a decade about 1 mT.
    if (!(yMin <= yMax)) yMin = -1, yMax = 0;
    auto* xAxis = FittedDecadeAxis(QStringLiteral("Paso angular de la suma (rad)"), xMin, xMax, separator);
    auto* yAxis = FittedDecadeAxis(QStringLiteral("Diferencia absoluta (mT)"), yMin, yMax, separator);
    const QPointF xRange(xAxis->min(), xAxis->max()), yRange(yAxis->min(), yAxis->max());
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series())
        if (series != stepGrid && series != differenceGrid) {
            series->attachAxis(xAxis);
            series->attachAxis(yAxis);
        }
    xAxis->setRange(xRange.x(), xRange.y());
    yAxis->setRange(yRange.x(), yRange.y());
    DrawDecadeGrid(*stepGrid, *xAxis, *yAxis);
    DrawDecadeGrid(*differenceGrid, *yAxis, *xAxis);
}

bool WriteConvergencePlot(const models::Winding& winding, const ConvergenceResult& result,
                          const PictureFile& picture, QString& error) {
    QChart chart;
    BuildConvergenceChart(chart, winding, result, picture.separator);
    return WriteChartFile(chart, ConvergencePlotTitle(), picture.file, picture.size, error);
}

}  // namespace trazemo::plot

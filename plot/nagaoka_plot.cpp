#include "plot/nagaoka_plot.h"

#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QScatterSeries>
#include <algorithm>
#include <cmath>

#include "models/inductance_csv.h"
#include "plot/chart_file.h"
#include "plot/number_axis.h"

namespace trazemo::plot {

namespace {

// The errors' axis ends here: Lundin's few ppm sit above it, and the dips
// where an approximation crosses the exact K fall below it.
constexpr double kSmallestErrorPct = 1e-5;

using models::DecadeAbove;
using models::DecadeBelow;

// In the order of models::kKApproximations.
struct Approximation {
    const char* name;
    QColor color;
};
const Approximation kApproximations[] = {
    {"error de Lundin (%)", QColor(0x2c, 0xa0, 0x2c)},
    {"error de Wheeler (%)", QColor(0xff, 0x7f, 0x0e)},
    {"error de K = 1, largo (%)", QColor(0xd6, 0x27, 0x28)},
};
static_assert(std::size(kApproximations) == std::size(models::kKApproximations));

// Adds the series to the chart on the x axis and the given y axis, both
// already the chart's. The axes are decade axes: the series holds log10 of
// its values.
void Attach(QChart& chart, QXYSeries* series, const QList<QPointF>& values, QCategoryAxis* x, QCategoryAxis* y) {
    QList<QPointF> logs;
    for (const QPointF& value : values) logs.append(QPointF(std::log10(value.x()), std::log10(value.y())));
    series->append(logs);
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

}  // namespace

QString NagaokaPlotTitle() { return QStringLiteral("Coeficiente de Nagaoka K y error de sus aproximaciones"); }

void BuildNagaokaChart(QChart& chart, const models::NagaokaCurve& curve, char separator) {
    const double shape = curve.shape, k = curve.k;
    chart.setTitle(NagaokaPlotTitle() + QStringLiteral("<br><small>Este bobinado: 2a/l = %1, K = %2</small>")
                                            .arg(QString::fromStdString(models::SignificantText(shape, 4, separator)),
                                                 QString::fromStdString(models::SignificantText(k, 6, separator))));
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);
    QLineSeries* shapeGrid = AddDecadeGrid(chart);
    QLineSeries* kGrid = AddDecadeGrid(chart);
    QLineSeries* errorGrid = AddDecadeGrid(chart);

    auto* exact = new QLineSeries;
    exact->setName(QStringLiteral("K exacto"));
    exact->setPen(QPen(Qt::black, 2.5));
    double largestError = kSmallestErrorPct * 10;
    QList<QPointF> exactValues, errorValues[std::size(kApproximations)];
    for (const models::NagaokaSample& sample : curve.samples) {
        exactValues.append(QPointF(sample.shape, sample.k));
        for (std::size_t j = 0; j < std::size(kApproximations); ++j) {
            const double percent = sample.errorPct[j];
            // A logarithmic axis has no 0: an exact crossing leaves its point out.
            if (percent > 0) errorValues[j].append(QPointF(sample.shape, percent));
            largestError = std::max(largestError, percent);
        }
    }
    // The ranges: the curve's shapes, K from the decade below its lowest
    // value to 1.5, the errors from the smallest shown to the decade above.
    const double kFloor = DecadeBelow(curve.kAtTo);
    auto* xAxis = DecadeAxis(QStringLiteral("2a/l (diámetro / longitud)"), std::log10(curve.from), std::log10(curve.to),
                             separator);
    auto* kAxis = DecadeAxis(QStringLiteral("K de Nagaoka"), std::log10(kFloor), std::log10(1.5), separator);
    auto* errorAxis = DecadeAxis(QStringLiteral("Error (%)"), std::log10(kSmallestErrorPct),
                                 std::log10(DecadeAbove(largestError)), separator);
    std::vector<std::pair<QCategoryAxis*, QPointF>> ranges;
    for (QCategoryAxis* axis : {xAxis, kAxis, errorAxis}) ranges.emplace_back(axis, QPointF(axis->min(), axis->max()));
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(kAxis, Qt::AlignLeft);
    chart.addAxis(errorAxis, Qt::AlignRight);

    Attach(chart, exact, exactValues, xAxis, kAxis);
    for (std::size_t i = 0; i < std::size(kApproximations); ++i) {
        auto* errors = new QLineSeries;
        errors->setName(QString::fromUtf8(kApproximations[i].name));
        errors->setPen(QPen(kApproximations[i].color, 1.8, Qt::DashLine));
        Attach(chart, errors, errorValues[i], xAxis, errorAxis);
    }

    // The winding at hand: a dot on the curve and a line down to the axis.
    auto* drop = new QLineSeries;
    drop->setPen(QPen(QColor(0x55, 0x55, 0x55), 1, Qt::DotLine));
    Attach(chart, drop, {QPointF(shape, kFloor), QPointF(shape, k)}, xAxis, kAxis);
    LeaveOutOfLegend(chart, drop);
    auto* here = new QScatterSeries;
    here->setName(QStringLiteral("este bobinado"));
    here->setMarkerSize(11);
    here->setColor(QColor(0x1f, 0x77, 0xb4));
    here->setBorderColor(Qt::black);
    Attach(chart, here, {QPointF(shape, k)}, xAxis, kAxis);

    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    for (const auto& [axis, range] : ranges) axis->setRange(range.x(), range.y());
    DrawDecadeGrid(*shapeGrid, *xAxis, *kAxis);
    DrawDecadeGrid(*kGrid, *kAxis, *xAxis);
    DrawDecadeGrid(*errorGrid, *errorAxis, *xAxis);
}

bool WriteNagaokaPlot(const models::NagaokaCurve& curve, const PictureFile& picture, QString& error) {
    QChart chart;
    BuildNagaokaChart(chart, curve, picture.separator);
    return WriteChartFile(chart, NagaokaPlotTitle(), picture.file, picture.size, error);
}

}  // namespace trazemo::plot

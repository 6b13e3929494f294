#include "plot/nagaoka_plot.h"

#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <algorithm>
#include <cmath>

#include "models/inductance_csv.h"
#include "plot/chart_file.h"
#include "plot/picture_text.h"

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

QLogValueAxis* LogAxis(const QString& title) {
    auto* axis = new QLogValueAxis;
    axis->setTitleText(title);
    axis->setBase(10);
    // Qt Charts takes a format with a precision for its localised labels.
    axis->setLabelFormat(QStringLiteral("%.6g"));
    axis->setMinorTickCount(8);
    axis->setMinorGridLinePen(QPen(QColor(0xee, 0xee, 0xee), 1));
    return axis;
}

// Adds the series to the chart on the x axis and the given y axis, both
// already the chart's.
void Attach(QChart& chart, QAbstractSeries* series, QLogValueAxis* x, QLogValueAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

}  // namespace

QString NagaokaPlotTitle() { return QStringLiteral("Coeficiente de Nagaoka K y error de sus aproximaciones"); }

void BuildNagaokaChart(QChart& chart, const models::NagaokaCurve& curve, char separator) {
    UseSeparator(chart, separator);
    const double shape = curve.shape, k = curve.k;
    chart.setTitle(NagaokaPlotTitle() + QStringLiteral("<br><small>Este bobinado: 2a/l = %1, K = %2</small>")
                                            .arg(QString::fromStdString(models::SignificantText(shape, 4, separator)),
                                                 QString::fromStdString(models::SignificantText(k, 6, separator))));
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);

    const double from = curve.from, to = curve.to;
    auto* xAxis = LogAxis(QStringLiteral("2a/l (diámetro / longitud)"));
    auto* kAxis = LogAxis(QStringLiteral("K de Nagaoka"));
    auto* errorAxis = LogAxis(QStringLiteral("Error (%)"));
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(kAxis, Qt::AlignLeft);
    chart.addAxis(errorAxis, Qt::AlignRight);

    auto* exact = new QLineSeries;
    exact->setName(QStringLiteral("K exacto"));
    exact->setPen(QPen(Qt::black, 2.5));
    double largestError = kSmallestErrorPct * 10;
    QLineSeries* errors[std::size(kApproximations)];
    for (std::size_t i = 0; i < std::size(kApproximations); ++i) {
        errors[i] = new QLineSeries;
        errors[i]->setName(QString::fromUtf8(kApproximations[i].name));
        errors[i]->setPen(QPen(kApproximations[i].color, 1.8, Qt::DashLine));
    }
    for (const models::NagaokaSample& sample : curve.samples) {
        exact->append(sample.shape, sample.k);
        for (std::size_t j = 0; j < std::size(kApproximations); ++j) {
            const double percent = sample.errorPct[j];
            // A logarithmic axis has no 0: an exact crossing leaves its point out.
            if (percent > 0) errors[j]->append(sample.shape, percent);
            largestError = std::max(largestError, percent);
        }
    }
    Attach(chart, exact, xAxis, kAxis);
    for (QLineSeries* series : errors) Attach(chart, series, xAxis, errorAxis);

    // The winding at hand: a dot on the curve and a line down to the axis.
    // Widened by a hair: the axis labels the decades within its range, and
    // pow(10, −2) may lie just above the 10⁻² its logarithm rounds from.
    const double kFloor = DecadeBelow(curve.kAtTo) * (1 - 1e-9);
    auto* drop = new QLineSeries;
    drop->setPen(QPen(QColor(0x55, 0x55, 0x55), 1, Qt::DotLine));
    drop->append(shape, kFloor);
    drop->append(shape, k);
    Attach(chart, drop, xAxis, kAxis);
    LeaveOutOfLegend(chart, drop);
    auto* here = new QScatterSeries;
    here->setName(QStringLiteral("este bobinado"));
    here->setMarkerSize(11);
    here->setColor(QColor(0x1f, 0x77, 0xb4));
    here->setBorderColor(Qt::black);
    here->append(shape, k);
    Attach(chart, here, xAxis, kAxis);

    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    xAxis->setRange(from, to);
    kAxis->setRange(kFloor, 1.5);
    errorAxis->setRange(kSmallestErrorPct, DecadeAbove(largestError));
}

bool WriteNagaokaPlot(const models::NagaokaCurve& curve, const PictureFile& picture, QString& error) {
    QChart chart;
    BuildNagaokaChart(chart, curve, picture.separator);
    return WriteChartFile(chart, NagaokaPlotTitle(), picture.file, picture.size, error);
}

}  // namespace trazemo::plot

#include "plot/nagaoka_plot.h"

#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <algorithm>
#include <cmath>

#include "models/inductance_csv.h"
#include "models/sheet_coefficient.h"
#include "plot/chart_file.h"
#include "plot/picture_text.h"

namespace trazemo::plot {

namespace {

constexpr int kPointsPerDecade = 40;
// The errors' axis ends here: Lundin's few ppm sit above it, and the dips
// where an approximation crosses the exact K fall below it.
constexpr double kSmallestErrorPct = 1e-5;

struct Approximation {
    const char* name;
    QColor color;
    double (*coefficient)(double);
};

double LongSolenoidCoefficient(double) { return 1; }

const Approximation kApproximations[] = {
    {"error de Lundin (%)", QColor(0x2c, 0xa0, 0x2c), &models::LundinCoefficient},
    {"error de Wheeler (%)", QColor(0xff, 0x7f, 0x0e), &models::WheelerCoefficient},
    {"error de K = 1, largo (%)", QColor(0xd6, 0x27, 0x28), &LongSolenoidCoefficient},
};

double DecadeBelow(double value) { return std::pow(10.0, std::floor(std::log10(value))); }
double DecadeAbove(double value) { return std::pow(10.0, std::ceil(std::log10(value))); }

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

void BuildNagaokaChart(QChart& chart, double shape, char separator) {
    UseSeparator(chart, separator);
    const double k = models::NagaokaCoefficient(shape);
    chart.setTitle(NagaokaPlotTitle() + QStringLiteral("<br><small>Este bobinado: 2a/l = %1, K = %2</small>")
                                            .arg(QString::fromStdString(models::SignificantText(shape, 4, separator)),
                                                 QString::fromStdString(models::SignificantText(k, 6, separator))));
    chart.setBackgroundBrush(Qt::white);
    chart.setAnimationOptions(QChart::NoAnimation);

    // Four decades on each side of a square coil, and two beyond the winding's shape.
    // (within the double range, for the extremes of a winding whose inductance is still finite).
    const double from = std::max(1e-300, std::min(1e-2, DecadeBelow(shape / 10)));
    const double to = std::min(1e300, std::max(1e2, DecadeAbove(shape * 10)));
    const int count = int(std::lround(std::log10(to / from) * kPointsPerDecade));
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
    for (int i = 0; i <= count; ++i) {
        const double x = from * std::pow(to / from, double(i) / count);
        const double exactK = models::NagaokaCoefficient(x);
        exact->append(x, exactK);
        for (std::size_t j = 0; j < std::size(kApproximations); ++j) {
            const double percent = std::fabs(kApproximations[j].coefficient(x) / exactK - 1) * 100;
            // A logarithmic axis has no 0: an exact crossing leaves its point out.
            if (percent > 0) errors[j]->append(x, percent);
            largestError = std::max(largestError, percent);
        }
    }
    Attach(chart, exact, xAxis, kAxis);
    for (QLineSeries* series : errors) Attach(chart, series, xAxis, errorAxis);

    // The winding at hand: a dot on the curve and a line down to the axis.
    // Widened by a hair: the axis labels the decades within its range, and
    // pow(10, −2) may lie just above the 10⁻² its logarithm rounds from.
    const double kFloor = DecadeBelow(models::NagaokaCoefficient(to)) * (1 - 1e-9);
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

bool WriteNagaokaPlot(double diameterOverLength, const PictureFile& picture, QString& error) {
    QChart chart;
    BuildNagaokaChart(chart, diameterOverLength, picture.separator);
    return WriteChartFile(chart, NagaokaPlotTitle(), picture.file, picture.size, error);
}

}  // namespace trazemo::plot

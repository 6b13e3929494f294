// Nagaoka's coefficient as a chart: its curve and the approximations' errors
// on logarithmic axes spanning the winding's shape, the winding marked on the
// curve, and every text in Spanish with the given decimal separator.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QXYSeries>
#include <cmath>

#include "models/nagaoka_curve.h"
#include "models/sheet_coefficient.h"
#include "plot/nagaoka_plot.h"
#include "tests/plot/svg_text.h"

using namespace trazemo;
using namespace trazemo::plot;
using trazemo::models::NagaokaCurveAround;
using trazemo::plot::tests::FileText;
using trazemo::plot::tests::NumbersWith;
using trazemo::plot::tests::SvgTexts;

namespace {

// The chart's axes are decade axes: a series holds log10 of its values.
QPointF ValueOf(const QPointF& point) { return QPointF(std::pow(10.0, point.x()), std::pow(10.0, point.y())); }

QXYSeries* SeriesNamed(QChart& chart, const QString& name) {
    for (QAbstractSeries* series : chart.series())
        if (series->name() == name) return static_cast<QXYSeries*>(series);
    return nullptr;
}

TEST(NagaokaChart, NamesItsCurvesAndAxesAndTheWindingWithTheSeparator) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        const PictureFile picture{dir.filePath(QStringLiteral("k.svg")), QSize(900, 600), separator};
        QString error;
        ASSERT_TRUE(WriteNagaokaPlot(NagaokaCurveAround(0.16 / 0.6), picture, error)) << error.toStdString();
        const QStringList texts = SvgTexts(FileText(picture.file));
        const QString all = texts.join(QStringLiteral(" | "));
        // The approximations' curves named as what they show: their errors in %.
        for (const char* text : {"K exacto", "error de Lundin (%)", "error de Wheeler (%)", "error de K = 1, largo (%)",
                                 "este bobinado", "K de Nagaoka",
                                 "2a/l (diámetro / longitud)", "Error (%)"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << " in " << all.toStdString();
        EXPECT_TRUE(texts.contains(NagaokaPlotTitle()));
        const QString subtitle = separator == ',' ? QStringLiteral("Este bobinado: 2a/l = 0,2667, K = 0,895635")
                                                  : QStringLiteral("Este bobinado: 2a/l = 0.2667, K = 0.895635");
        EXPECT_TRUE(texts.contains(subtitle)) << all.toStdString();
        // Decades on the axes, in the separator, the K axis's lowest one too.
        const QString tenth = separator == ',' ? QStringLiteral("0,1") : QStringLiteral("0.1");
        const QString hundredth = separator == ',' ? QStringLiteral("0,01") : QStringLiteral("0.01");
        for (const QString& tick : {hundredth, tenth, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100")})
            EXPECT_TRUE(texts.contains(tick)) << tick.toStdString() << " in " << all.toStdString();
        EXPECT_EQ(texts.count(hundredth), 3) << "on the 2a/l, the K and the error axes: " << all.toStdString();
        EXPECT_EQ(NumbersWith(texts, separator == ',' ? '.' : ','), QStringList()) << all.toStdString();
    }
}

TEST(NagaokaChart, SpansTheWindingsShapeAndMarksItOnTheCurve) {
    struct Case {
        double shape, from, to;
    };
    for (const Case& c : {Case{0.2667, 1e-2, 1e2}, Case{5000, 1e-2, 1e5}, Case{3e-4, 1e-5, 1e2}}) {
        SCOPED_TRACE(c.shape);
        QChart chart;
        BuildNagaokaChart(chart, NagaokaCurveAround(c.shape), '.');
        const auto* x = static_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).constFirst());
        EXPECT_DOUBLE_EQ(x->min(), std::log10(c.from));
        EXPECT_DOUBLE_EQ(x->max(), std::log10(c.to));
        QXYSeries* here = SeriesNamed(chart, QStringLiteral("este bobinado"));
        ASSERT_NE(here, nullptr);
        ASSERT_EQ(here->count(), 1);
        EXPECT_NEAR(ValueOf(here->at(0)).x() / c.shape, 1, 1e-14);
        EXPECT_NEAR(ValueOf(here->at(0)).y() / models::NagaokaCoefficient(c.shape), 1, 1e-14);
        // The curve and the errors run across the whole axis; Wheeler's error is its own.
        QXYSeries* exact = SeriesNamed(chart, QStringLiteral("K exacto"));
        QXYSeries* wheeler = SeriesNamed(chart, QStringLiteral("error de Wheeler (%)"));
        ASSERT_NE(exact, nullptr);
        ASSERT_NE(wheeler, nullptr);
        EXPECT_NEAR(ValueOf(exact->at(0)).x() / c.from, 1, 1e-14);
        EXPECT_NEAR(ValueOf(exact->at(exact->count() - 1)).x() / c.to, 1, 1e-12);
        for (const QPointF& logs : wheeler->points()) {
            const QPointF point = ValueOf(logs);
            const double k = models::NagaokaCoefficient(point.x());
            ASSERT_NEAR(point.y(), std::fabs(models::WheelerCoefficient(point.x()) / k - 1) * 100, 1e-9 * point.y());
        }
        QXYSeries* longCoil = SeriesNamed(chart, QStringLiteral("error de K = 1, largo (%)"));
        ASSERT_NE(longCoil, nullptr);
        EXPECT_NEAR(ValueOf(longCoil->at(0)).y(), (1 / models::NagaokaCoefficient(c.from) - 1) * 100, 1e-9);
    }
}

TEST(NagaokaChart, WrittenAsPngAtItsSize) {
    QTemporaryDir dir;
    const PictureFile picture{dir.filePath(QStringLiteral("k.png")), QSize(900, 600), ','};
    QString error;
    ASSERT_TRUE(WriteNagaokaPlot(NagaokaCurveAround(1), picture, error)) << error.toStdString();
    const QImage image(picture.file);
    EXPECT_EQ(image.size(), QSize(900, 600));
    EXPECT_FALSE(WriteNagaokaPlot(NagaokaCurveAround(1), {QStringLiteral("/nonexistent/folder/k.png"), QSize(900, 600), ','}, error));
}

}  // namespace

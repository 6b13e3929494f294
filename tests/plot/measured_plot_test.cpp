// The measured points' chart: what it says in Spanish, its title, the fit's
// values with the reader's decimal separator, the legend of the points and
// the models, the residuals' panel; and a file it cannot write.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "models/inductance_csv.h"
#include "models/measurement_fit.h"
#include "plot/measured_plot.h"
#include "tests/plot/svg_text.h"

using namespace trazemo;
using namespace trazemo::models;
using namespace trazemo::plot;
using trazemo::plot::tests::FileText;
using trazemo::plot::tests::SvgTexts;

namespace {

MeasurementTable TableOf(std::vector<Measurement> points, bool withU = true) {
    MeasurementTable table;
    table.hasUncertainty = withU;
    table.points = std::move(points);
    return table;
}

// The models at the points and along the line, as the profile tool passes them.
MeasuredPlotData DataOf(const MeasurementTable& table, const FitResult* fit) {
    MeasuredPlotData data;
    data.table = &table;
    data.comparison = ComparisonOf(fit ? fit->winding : DefaultWinding(), ModelSet::Only(Model::Sheet).With(Model::Ideal),
                                   fit ? fit->adjustment : Adjustment{});
    data.fit = fit;
    EXPECT_TRUE(CompareWithMeasurements(table, data.comparison, {},
                                        [&](std::int64_t, const ComparedPoint& p) { data.points.push_back(p); }).IsFinished());
    EXPECT_TRUE(AdjustedFields(
        data.comparison, table.quantity, 50, [](std::int64_t i) { return PlanePoint{.zCm = -40 + 80.0 * double(i) / 49}; },
        {}, [&](std::int64_t, const FieldPoint& p) { data.curve.push_back(p); }).IsFinished());
    data.line = LineOf(table);
    data.atPoints = FieldsWithBackground(data.points, table.quantity, data.comparison.adjustment);
    return data;
}

QStringList TextsOf(const MeasuredPlotData& data, char separator) {
    QTemporaryDir dir;
    const PictureFile picture{dir.filePath(QStringLiteral("medidas.svg")), QSize(900, 650), separator};
    QString error;
    EXPECT_TRUE(WriteMeasuredPlot(data, picture, error)) << error.toStdString();
    return SvgTexts(FileText(picture.file));
}

const MeasurementTable kAxial = TableOf({{{.zCm = -30}, 3.45, 0.02, 2},
                                         {{.zCm = -20}, 6.29, 0.02, 3},
                                         {{.zCm = -10}, 6.72, 0.02, 4},
                                         {{.zCm = 0}, 6.95, 0.02, 5},
                                         {{.zCm = 10}, 6.79, 0.02, 6},
                                         {{.zCm = 20}, 6.41, 0.02, 7},
                                         {{.zCm = 30}, 3.61, 0.02, 8}});

}  // namespace

TEST(MeasuredPlot, SaysWhatItShowsInSpanish) {
    const QStringList texts = TextsOf(DataOf(kAxial, nullptr), '.');
    const QString all = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(texts.contains(QStringLiteral("Medidas y modelos a lo largo de Zo"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("medidas de Bz (barras: ±u)"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(NamesOf(Model::Sheet).spanish))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(NamesOf(Model::Ideal).spanish))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Residuos (mT): medida − lámina"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Zo: posición axial desde el centro (cm)"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("corriente 1.67 A"))) << all.toStdString();
}

// The fit's values to their uncertainty's second digit, with a decimal comma.
TEST(MeasuredPlot, ShowsTheFitsValuesWithTheirUncertainties) {
    const Outcome<FitResult> fit = FitMeasurements(
        kAxial, {DefaultWinding(), Model::Sheet, FitChoice{}.With(FitParameter::Current).With(FitParameter::Offset)});
    ASSERT_TRUE(fit.IsFinished());
    FitResult shown = fit.Value();
    shown.parameters[0].value = 1.6712345;
    shown.parameters[0].uncertainty = 0.00043;
    shown.parameters[1].value = 1.999;  // its zeros kept to the uncertainty's place
    shown.parameters[1].uncertainty = 0.25;
    const QString all = TextsOf(DataOf(kAxial, &shown), ',').join(QLatin1Char('\n'));
    // A value, its uncertainty and its unit held on one line by no-break spaces.
    EXPECT_TRUE(QString(all).replace(QChar(0x00A0), QLatin1Char(' '))
                    .contains(QStringLiteral("ajuste con la lámina de corriente: corriente 1,67123 ± 0,00043 A, "
                                             "desplazamiento 2,00 ± 0,25 cm")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("0,25\u00a0cm"))) << all.toStdString();
    // χ²/ν to three significant digits, rounded; a pure number with u_mT.
    const QString chi2 = QString::fromStdString(SignificantText(shown.chi2PerDof, 3, ','));
    EXPECT_TRUE(all.contains(QStringLiteral("χ²/ν ") + chi2)) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("mT²"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("corriente 1,67 A"))) << all.toStdString();
    // Without u_mT χ²/ν is the residuals' variance, in mT²; the helix's fit is named so.
    MeasurementTable withoutU = kAxial;
    withoutU.hasUncertainty = false;
    shown.model = Model::Helix;
    const QString plain = TextsOf(DataOf(withoutU, &shown), ',').join(QLatin1Char('\n'));
    // The unit on its number's line: a no-break space between them (the
    // picture draws the two as runs of their own).
    EXPECT_TRUE(plain.contains(QStringLiteral("mT²"))) << plain.toStdString();
    EXPECT_TRUE(FitLineText(shown, false, ',').endsWith(QStringLiteral("χ²/ν ") + chi2 + QChar(0x00A0) +
                                                         QStringLiteral("mT²")));
    EXPECT_TRUE(FitLineText(shown, true, ',').endsWith(QStringLiteral("χ²/ν ") + chi2));
    EXPECT_TRUE(plain.contains(QStringLiteral("ajuste con la hélice: "))) << plain.toStdString();
}

TEST(MeasuredPlot, WithoutUncertaintiesTheLegendHasNoBars) {
    MeasurementTable table = kAxial;
    table.hasUncertainty = false;
    for (Measurement& m : table.points) m.uncertaintyMilliTesla = 0;
    const QStringList texts = TextsOf(DataOf(table, nullptr), '.');
    EXPECT_TRUE(texts.contains(QStringLiteral("medidas de Bz"))) << texts.join(QLatin1Char('\n')).toStdString();
}

TEST(MeasuredPlot, AFileItCannotWriteIsAnError) {
    QString error;
    EXPECT_FALSE(WriteMeasuredPlot(DataOf(kAxial, nullptr), {QStringLiteral("/nonexistent/folder/m.png")}, error));
    EXPECT_EQ(error, QStringLiteral("cannot write the plot to '/nonexistent/folder/m.png'"));
}

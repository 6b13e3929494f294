// A lab's measured points on the Perfil tab: a file loaded draws its points
// and moves the line onto them; a bad file is refused in Spanish with its
// line, the points in hand kept; Ajustar gives back the values a made-up file
// was made with, shown with the window's separator, by the sheet or the
// helix; a fit that cannot be made says why; a cancelled fit, or one for
// another winding, leaves nothing; the export carries the measured columns;
// Quitar medidas returns to the probe's line.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <cmath>

#include "explorer/job_progress.h"
#include "explorer/measured_profile.h"
#include "explorer/measurement_panel.h"
#include "explorer/profile_tab.h"
#include "explorer_fixture.h"
#include "measurements_fixture.h"
#include "models/csv.h"
#include "models/inductance_csv.h"
#include "models/measurement_csv.h"
#include "tests/support/synthetic_lab.h"

namespace {

using namespace trazemo;
using explorer::MeasurementPanel;
using explorer_test::ExplorerFixture;
using explorer_test::WaitUntil;
using test_support::SyntheticLab;
using test_support::SyntheticTable;
using test_support::TableText;

using explorer_test::Lab;
using explorer_test::Measurements;

struct LineCase {
    const char* name;
    double zoFrom, zoTo, ro;  // a line along Zo, or along Ro at Zo = zoFrom when zoFrom == zoTo
    bool alongZo;
};

// The case by its name in test listings and failure messages.
void PrintTo(const LineCase& testCase, std::ostream* os) { *os << testCase.name; }

class LoadedLine : public Measurements, public testing::WithParamInterface<LineCase> {};

// The profile's line runs along the file's varying coordinate between its
// first and last point, at the other coordinate they share; the points are
// drawn as they are in the file, the residuals' chart shows.
TEST_P(LoadedLine, FollowsTheFilesPoints) {
    const LineCase& c = GetParam();
    std::string text = "# a Hall probe\r\nzo_cm;ro_cm;bz_mT\r\n";
    const int count = 9;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        const double zo = c.alongZo ? c.zoFrom + t * (c.zoTo - c.zoFrom) : c.zoFrom;
        const double ro = c.alongZo ? c.ro : -c.ro + 2 * t * c.ro;
        text += FloatToText(zo, ',') + ";" + FloatToText(ro, ',') + ";" + FloatToText(5 + i, ',') + "\r\n";
    }
    ASSERT_TRUE(Panel().LoadFile(Write(QStringLiteral("línea.txt"), text)));
    EXPECT_FALSE(Panel().errorLabel()->isVisible());
    const models::FieldRequest& line = window->profileTab()->LineRequest();
    const models::Axis& along = c.alongZo ? line.points.zo : line.points.ro;
    const models::Axis& across = c.alongZo ? line.points.ro : line.points.zo;
    EXPECT_EQ(along.from, c.alongZo ? c.zoFrom : -c.ro);
    EXPECT_EQ(along.to, c.alongZo ? c.zoTo : c.ro);
    EXPECT_GT(along.count, count);
    EXPECT_EQ(across.count, 1);
    EXPECT_EQ(across.from, c.alongZo ? c.ro : c.zoFrom);
    ASSERT_EQ(window->profileTab()->Points().size(), std::size_t(along.count));
    EXPECT_EQ(window->profileTab()->Points().front().zoCm, c.alongZo ? c.zoFrom : c.zoFrom);

    const QScatterSeries* measured = MeasuredSeries();
    ASSERT_NE(measured, nullptr);
    ASSERT_EQ(measured->count(), count);
    EXPECT_EQ(measured->at(0), QPointF(c.alongZo ? c.zoFrom : -c.ro, 5));
    EXPECT_EQ(measured->at(count - 1), QPointF(c.alongZo ? c.zoTo : c.ro, 5 + count - 1));
    EXPECT_TRUE(Panel().residualView()->isVisible());
    EXPECT_EQ(Panel().residualView()->chart()->series().size(), 2);  // the zero line and the residuals
    EXPECT_TRUE(Panel().fileLabel()->text().contains(QStringLiteral("«línea.txt»: 9 puntos de Bz a lo largo de ") +
                                                     (c.alongZo ? "Zo" : "Ro")))
        << Panel().fileLabel()->text().toStdString();
    EXPECT_FALSE(window->profileTab()->direction()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Lines, LoadedLine,
                         testing::Values(LineCase{"AlongTheAxis", -20, 25.5, 0, true},
                                         LineCase{"OffTheAxis", -10, 10, 3, true},
                                         LineCase{"AcrossAtZo", 7, 7, 6, false}),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

struct BadFile {
    const char* name;
    const char* text;
    const char* where;   // the line as the message names it
    const char* reason;  // a word of the Spanish reason
};

// The case by its name in test listings and failure messages.
void PrintTo(const BadFile& testCase, std::ostream* os) { *os << testCase.name; }

class BadFiles : public Measurements, public testing::WithParamInterface<BadFile> {};

// The error names the file and the line in Spanish, on the panel and to a
// screen reader, and the points loaded before stay, drawn as they were.
TEST_P(BadFiles, AreRefusedWithTheirLineAndThePointsInHandStay) {
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 3)));
    const QString before = Panel().fileLabel()->text();
    const std::vector<models::FieldPoint> line = window->profileTab()->Points();

    EXPECT_FALSE(Panel().LoadFile(Write(QStringLiteral("malo.csv"), GetParam().text)));
    const QString error = Panel().errorLabel()->text();
    EXPECT_TRUE(Panel().errorLabel()->isVisible());
    EXPECT_TRUE(error.contains(QStringLiteral("malo.csv"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().where))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().reason))) << error.toStdString();
    EXPECT_EQ(Panel().errorLabel()->accessibleName(), error);

    EXPECT_EQ(Panel().fileLabel()->text(), before);
    ASSERT_NE(Panel().Profile(), nullptr);
    EXPECT_EQ(Panel().Profile()->points.size(), 61u);
    EXPECT_EQ(window->profileTab()->Points().size(), line.size());
    ASSERT_NE(MeasuredSeries(), nullptr);
    EXPECT_EQ(MeasuredSeries()->count(), 61);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    testing::Values(BadFile{"TextInANumber", "zo_cm,bz_mT\n1,2\n3,abc\n", "línea 3", "abc"},
                    BadFile{"ExtraCell", "# lab\nzo_cm;bz_mT\n1;2\n\n3;4;5\n", "línea 5", "celda"},
                    BadFile{"UncertaintyNotPositive", "zo_cm,bz_mT,u_mT\n1,2,0.1\n2,3,0\n", "línea 3", "incertidumbre"},
                    BadFile{"NoMeasuredColumn", "zo_cm,ro_cm\n1,2\n", "línea 1", "medida"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

class Fitting : public Measurements, public testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        // The window with the separator of the case.
        window = std::make_unique<explorer::ExplorerWindow>(GetParam());
        window->resize(1180, 760);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ShowProfile();
    }
};

// The three values the made-up points were made with come back within four
// of their uncertainties, the panel shows each with its uncertainty and
// χ²/ν with the window's separator, and the curves are drawn with them.
TEST_P(Fitting, RecoversTheFilesValuesAndShowsThemWithTheSeparator) {
    const char separator = GetParam();
    const SyntheticLab lab = Lab();
    ASSERT_TRUE(Panel().LoadFile(LabFile(lab, 7)));
    ASSERT_TRUE(Panel().fitButton()->isEnabled());
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    ASSERT_TRUE(Panel().Fit().has_value()) << Panel().errorLabel()->text().toStdString() << "/" << Panel().resultLabel()->text().toStdString();
    const models::FitResult& fit = *Panel().Fit();
    ASSERT_EQ(fit.parameters.size(), 3u);
    const double truth[] = {lab.truth.current, lab.adjustment.offsetCm, lab.adjustment.backgroundMilliTesla};
    const QString shown = Panel().resultLabel()->text();
    for (std::size_t i = 0; i < 3; ++i) {
        const models::FittedParameter& p = fit.parameters[i];
        EXPECT_LT(std::fabs(p.value - truth[i]) / p.uncertainty, 4) << models::NamesOf(p.parameter).id;
        // A value, its uncertainty and its unit held on one line by no-break spaces.
        const QChar keep(0x00A0);
        const QString text = QStringLiteral("%1: %2%3%4")
                                 .arg(QString::fromUtf8(models::NamesOf(p.parameter).spanish),
                                      plot::WithUncertainty(p.value, p.uncertainty, separator).replace(QLatin1Char(' '), keep),
                                      keep, QLatin1String(models::NamesOf(p.parameter).unit));
        EXPECT_TRUE(shown.contains(text)) << shown.toStdString() << "\nwithout " << text.toStdString();
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("χ²/ν: ") +
                               QString::fromStdString(models::SignificantText(fit.chi2PerDof, 3, separator))));
    EXPECT_TRUE(shown.contains(QStringLiteral("puntos: 61")));
    // Every decimal shown with the window's separator, none with the other.
    const char other = separator == '.' ? ',' : '.';
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("\\d\\%1\\d").arg(QLatin1Char(separator)))));
    EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("\\d\\%1\\d").arg(QLatin1Char(other)))))
        << shown.toStdString();
    // The curves and the residuals with the fitted values.
    const explorer::MeasuredProfile& profile = *Panel().Profile();
    EXPECT_EQ(profile.comparison.winding.current, fit.winding.current);
    EXPECT_EQ(profile.comparison.adjustment.offsetCm, fit.adjustment.offsetCm);
    EXPECT_EQ(window->profileTab()->LineRequest().winding.current, fit.winding.current);
    // The values are under the chart, not in its title, which keeps the chart's height for the plot.
    EXPECT_FALSE(window->profileTab()->chartView()->chart()->title().contains(
        plot::WithUncertainty(fit.parameters[0].value, fit.parameters[0].uncertainty, separator)));
}

INSTANTIATE_TEST_SUITE_P(Separators, Fitting, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

// Only the checked parameters are fitted; the others keep the window's values.
TEST_F(Measurements, FitsOnlyTheCheckedParameters) {
    SyntheticLab lab = Lab();
    lab.adjustment = {0, 0};
    ASSERT_TRUE(Panel().LoadFile(LabFile(lab, 5)));
    Panel().fitOffset()->setChecked(false);
    Panel().fitBackground()->setChecked(false);
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    ASSERT_TRUE(Panel().Fit().has_value());
    ASSERT_EQ(Panel().Fit()->parameters.size(), 1u);
    EXPECT_EQ(Panel().Fit()->parameters[0].parameter, models::FitParameter::Current);
    EXPECT_FALSE(Panel().resultLabel()->text().contains(QStringLiteral("fondo")));
    // With nothing checked there is nothing to fit.
    Panel().fitCurrent()->setChecked(false);
    EXPECT_FALSE(Panel().fitButton()->isEnabled());
}

// The helix may be fitted too: its progress shows while it runs, and the
// helix then joins the curves and gives the residuals. A coarse step keeps
// its sums short.
TEST_F(Measurements, TheHelixIsFittedWithItsProgress) {
    Type(window->inputs()->step(), QStringLiteral("0.1"));
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 6)));
    EXPECT_FALSE(Panel().Profile()->comparison.models.helix);
    Panel().fitOffset()->setChecked(false);
    Panel().fitModel()->setCurrentIndex(1);
    ASSERT_EQ(Panel().fitModel()->currentText(), QStringLiteral("hélice"));
    int most = 0;  // the progress bar's furthest value
    QObject::connect(Panel().fitProgress()->bar(), &QProgressBar::valueChanged,
                     [&](int value) { most = std::max(most, value); });
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    EXPECT_GT(most, 0);
    ASSERT_TRUE(Panel().Fit().has_value()) << Panel().errorLabel()->text().toStdString();
    ASSERT_EQ(Panel().Fit()->parameters.size(), 2u);
    // The helix's own fit, not the sheet's: as the models make it for the
    // window's winding (its coarse step moves the current by about 1 %).
    models::Winding winding = models::DefaultWinding();
    winding.step = 0.1;
    const models::FitOutcome helix = models::FitMeasurements(
        *Panel().Profile()->table, {winding, models::Model::Helix, models::FitChoice{true, false, true}});
    ASSERT_TRUE(helix.result.has_value());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(Panel().Fit()->parameters[i].value, helix.result->parameters[i].value);
        EXPECT_DOUBLE_EQ(Panel().Fit()->parameters[i].uncertainty, helix.result->parameters[i].uncertainty);
    }
    EXPECT_NEAR(Panel().Fit()->parameters[0].value, 1.62, 0.03);
    ASSERT_TRUE(WaitUntil([&] { return Panel().Profile()->comparison.models.helix; }));
    EXPECT_EQ(Panel().Profile()->comparison.winding.current, Panel().Fit()->winding.current);
    EXPECT_TRUE(Panel().residualView()->chart()->title().contains(QStringLiteral("hélice")));
    bool drawn = false;
    for (QAbstractSeries* series : window->profileTab()->chartView()->chart()->series())
        drawn = drawn || series->name() == QStringLiteral("hélice (suma)");
    EXPECT_TRUE(drawn);
}

// A fit that cannot be made says why in Spanish and leaves no values.
TEST_F(Measurements, AFitThatCannotBeMadeSaysWhy) {
    ASSERT_TRUE(Panel().LoadFile(Write(QStringLiteral("tres.csv"), "zo_cm,bz_mT\n-5,6.8\n0,6.9\n5,6.8\n")));
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    EXPECT_FALSE(Panel().Fit().has_value());
    EXPECT_TRUE(Panel().errorLabel()->isVisible());
    EXPECT_EQ(Panel().errorLabel()->text(),
              QStringLiteral("No se puede ajustar: el ajuste necesita más puntos que parámetros"));
    EXPECT_TRUE(Panel().resultLabel()->text().isEmpty());
    // One parameter fewer: three points on the plateau cannot tell the
    // current from the background, and the message names them.
    Panel().fitOffset()->setChecked(false);
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    EXPECT_FALSE(Panel().Fit().has_value());
    EXPECT_TRUE(Panel().errorLabel()->text().startsWith(
        QStringLiteral("No se puede ajustar: los puntos no distinguen la corriente del fondo (correlación ")))
        << Panel().errorLabel()->text().toStdString();
    // The current alone, and the fit is made.
    Panel().fitBackground()->setChecked(false);
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    EXPECT_TRUE(Panel().Fit().has_value()) << Panel().errorLabel()->text().toStdString();
    EXPECT_FALSE(Panel().errorLabel()->isVisible());
}

// A fit belongs to the winding it started from: a new current drops its
// values and the curves take the winding's; a moved probe keeps them.
TEST_F(Measurements, AnotherWindingDropsTheFit) {
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 8)));
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    ASSERT_TRUE(Panel().Fit().has_value());
    Type(window->probe()->zo(), QStringLiteral("3"));
    QApplication::processEvents();
    EXPECT_TRUE(Panel().Fit().has_value());
    EXPECT_EQ(Panel().Profile()->comparison.winding.current, Panel().Fit()->winding.current);
    Type(window->inputs()->current(), QStringLiteral("1.5"));
    QApplication::processEvents();
    EXPECT_FALSE(Panel().Fit().has_value());
    EXPECT_TRUE(Panel().resultLabel()->text().isEmpty());
    EXPECT_EQ(Panel().Profile()->comparison.winding.current, 1.5);
    EXPECT_EQ(Panel().Profile()->comparison.adjustment.offsetCm, 0);
}

// A fit cancelled leaves no values, neither on the panel nor in the curves;
// a new file drops the values of the last one's fit.
TEST_F(Measurements, ACancelledFitLeavesNoResult) {
    SyntheticLab lab = Lab();
    lab.count = 4001;  // long enough to be cancelled while it runs
    ASSERT_TRUE(Panel().LoadFile(LabFile(lab, 9)));
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    EXPECT_FALSE(Panel().fitButton()->isEnabled());
    Panel().fitProgress()->cancelButton()->click();
    ASSERT_TRUE(WaitForFit());
    EXPECT_FALSE(Panel().Fit().has_value());
    EXPECT_FALSE(Panel().Profile()->fit.has_value());
    EXPECT_EQ(Panel().resultLabel()->text(), QStringLiteral("Ajuste cancelado."));
    EXPECT_FALSE(Panel().resultLabel()->text().contains(QStringLiteral("corriente")));
    EXPECT_TRUE(Panel().fitButton()->isEnabled());
    EXPECT_EQ(window->profileTab()->LineRequest().winding.current, models::DefaultWinding().current);

    // Recalcular fits again.
    ASSERT_TRUE(Panel().fitProgress()->recalculateButton()->isVisible());
    Panel().fitProgress()->recalculateButton()->click();
    EXPECT_TRUE(Panel().FitPending());
    ASSERT_TRUE(WaitForFit());
    EXPECT_TRUE(Panel().Fit().has_value());
    EXPECT_FALSE(Panel().fitProgress()->isVisible());

    // Fitted, then another file: its points without the values.
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 2)));
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    ASSERT_TRUE(Panel().Fit().has_value());
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 4)));
    EXPECT_FALSE(Panel().Fit().has_value());
    EXPECT_TRUE(Panel().resultLabel()->text().isEmpty());
}

// The data carry measured_mT and residual_mT at the file's points as
// trazemo-profile writes them, the picture the points and the residuals;
// Quitar medidas returns the export and the line to the probe's.
TEST_F(Measurements, TheExportCarriesThePointsUntilTheyAreRemoved) {
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 3, ',', '.')));
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    ASSERT_TRUE(Panel().Fit().has_value());

    QString error;
    const QString csv = dir.filePath(QStringLiteral("medidas.csv"));
    ASSERT_TRUE(window->ExportDataTo(csv, error)) << error.toStdString();
    const QStringList lines = Lines(csv);
    ASSERT_EQ(lines.size(), 62);
    const models::CsvColumns columns{explorer::MeasuredModels(), false, false};
    EXPECT_EQ(lines[0].toStdString(), models::MeasuredCsvHeader(columns));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",measured_mT,residual_mT")));
    std::string first;
    models::AppendMeasuredCsvLine(first, columns, Panel().Profile()->points.front());
    EXPECT_EQ(lines[1].toStdString(), first);
    std::string measured;
    models::AppendMilliteslaValue(measured, Panel().Profile()->table->points.back().milliTesla, false);
    const QStringList last = lines[61].split(QLatin1Char(','));
    EXPECT_EQ(last[last.size() - 2].toStdString(), measured);

    const QString svg = dir.filePath(QStringLiteral("medidas.svg"));
    ASSERT_TRUE(window->ExportPictureTo(svg, error)) << error.toStdString();
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svgFile.readAll());
    EXPECT_TRUE(svgText.contains(QStringLiteral("medidas de Bz")));
    EXPECT_TRUE(svgText.contains(QStringLiteral("Residuos")));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());

    QTest::mouseClick(Panel().clearButton(), Qt::LeftButton);
    EXPECT_FALSE(Panel().Loaded());
    EXPECT_FALSE(Panel().residualView()->isVisible());
    EXPECT_FALSE(Panel().clearButton()->isEnabled());
    EXPECT_TRUE(window->profileTab()->direction()->isEnabled());
    EXPECT_EQ(MeasuredSeries(), nullptr);
    EXPECT_EQ(window->profileTab()->Points().size(), 121u);
    ASSERT_TRUE(window->ExportDataTo(csv, error)) << error.toStdString();
    EXPECT_FALSE(Lines(csv)[0].contains(QStringLiteral("measured_mT")));
}

}  // namespace

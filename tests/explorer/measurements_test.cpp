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
#include "explorer/number_field.h"
#include "explorer/profile_tab.h"
#include "explorer_fixture.h"
#include "measurements_fixture.h"
#include "models/csv.h"
#include "models/inductance_csv.h"
#include "models/measurement_csv.h"
#include "models/measurement_fit.h"
#include "models/measurement_table.h"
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
    EXPECT_EQ(window->profileTab()->Points().front().at.zCm, c.alongZo ? c.zoFrom : c.zoFrom);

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
        // A name, its value, its uncertainty and its unit held on one line by no-break spaces.
        const QChar keep(0x00A0);
        const QString text = QStringLiteral("%1:\u00a0%2%3%4")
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
    EXPECT_EQ(profile.comparison.system.coils[0].current, fit.winding.current);
    EXPECT_EQ(profile.comparison.adjustment.offsetCm, fit.adjustment.offsetCm);
    EXPECT_EQ(window->profileTab()->LineRequest().system.coils[0].current, fit.winding.current);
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
    const models::Outcome<models::FitResult> helix = models::FitMeasurements(
        *Panel().Profile()->table, {winding, models::Model::Helix, models::FitChoice{true, false, true}});
    ASSERT_TRUE(helix.IsFinished());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(Panel().Fit()->parameters[i].value, helix.Value().parameters[i].value);
        EXPECT_DOUBLE_EQ(Panel().Fit()->parameters[i].uncertainty, helix.Value().parameters[i].uncertainty);
    }
    EXPECT_NEAR(Panel().Fit()->parameters[0].value, 1.62, 0.03);
    ASSERT_TRUE(WaitUntil([&] { return Panel().Profile()->comparison.models.helix; }));
    EXPECT_EQ(Panel().Profile()->comparison.system.coils[0].current, Panel().Fit()->winding.current);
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
    EXPECT_EQ(Panel().Profile()->comparison.system.coils[0].current, Panel().Fit()->winding.current);
    Type(window->inputs()->current(), QStringLiteral("1.5"));
    QApplication::processEvents();
    EXPECT_FALSE(Panel().Fit().has_value());
    EXPECT_TRUE(Panel().resultLabel()->text().isEmpty());
    EXPECT_EQ(Panel().Profile()->comparison.system.coils[0].current, 1.5);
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
    EXPECT_EQ(window->profileTab()->LineRequest().system.coils[0].current, models::DefaultWinding().current);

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

// The data open with comments naming the file, the winding, the models and
// the fit with its values; then each model's own field, the fitted background
// in its own column (|B| stays its components' length, the residual is
// measured minus model plus background), the measured values under the
// table's names; the file loads again as the same points. The picture has
// the points and the residuals; Quitar medidas returns the export and the
// line to the probe's.
TEST_F(Measurements, TheExportCarriesThePointsUntilTheyAreRemoved) {
    ASSERT_TRUE(Panel().LoadFile(LabFile(Lab(), 3, ',', '.')));
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    ASSERT_TRUE(Panel().Fit().has_value());

    QString error;
    const QString csv = dir.filePath(QStringLiteral("medidas.csv"));
    ASSERT_TRUE(window->ExportDataTo(csv, error)) << error.toStdString();
    QStringList lines = Lines(csv);
    QStringList comments;
    while (!lines.isEmpty() && lines.front().startsWith(QLatin1Char('#'))) comments << lines.takeFirst();
    const std::string said = comments.join(QLatin1Char('\n')).toStdString();
    for (const char* part : {"«lab.csv», 61 puntos de Bz", "# modelos: ", "# bobinado: 3420 vueltas/m",
                             "# Ajuste con la lámina de corriente — corriente:\u00a01.6", "desplazamiento:\u00a0", "fondo:\u00a0",
                             "background_mT el fondo ajustado"})
        EXPECT_NE(said.find(part), std::string::npos) << part << " not in\n" << said;
    ASSERT_EQ(lines.size(), 62);
    const QStringList header = lines[0].split(QLatin1Char(','));
    EXPECT_EQ(header.mid(header.size() - 4),
              (QStringList{"background_mT", "bz_mT", "u_mT", "residual_mT"}));
    const qsizetype br = header.indexOf(QStringLiteral("br_sheet_mT")), bz = header.indexOf(QStringLiteral("bz_sheet_mT")),
                    b = header.indexOf(QStringLiteral("b_sheet_mT"));
    ASSERT_TRUE(br >= 0 && bz >= 0 && b >= 0) << lines[0].toStdString();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char(','));
        ASSERT_EQ(cells.size(), header.size()) << lines[i].toStdString();
        const auto at = [&](qsizetype column) { return cells[column].toDouble(); };
        // Three decimals each: |B| within their rounding of the components' length.
        EXPECT_NEAR(at(b), std::hypot(at(br), at(bz)), 0.0015) << lines[i].toStdString();
        EXPECT_NEAR(at(header.size() - 1), at(header.size() - 3) - (at(bz) + at(header.size() - 4)), 0.0015)
            << lines[i].toStdString();
    }

    // Read back as a lab table: the points loaded.
    const models::TableReading back = models::ReadMeasurementFile(QFile::encodeName(csv).toStdString());
    ASSERT_TRUE(back.table) << models::TableErrorText(*back.error, models::Language::English);
    const models::MeasurementTable& loaded = *Panel().Profile()->table;
    ASSERT_EQ(back.table->points.size(), loaded.points.size());
    EXPECT_EQ(back.table->quantity, loaded.quantity);
    for (std::size_t i = 0; i < loaded.points.size(); ++i) {
        EXPECT_EQ(back.table->points[i].at.zCm, loaded.points[i].at.zCm);
        EXPECT_EQ(back.table->points[i].milliTesla, loaded.points[i].milliTesla);
        EXPECT_EQ(back.table->points[i].uncertaintyMilliTesla, loaded.points[i].uncertaintyMilliTesla);
    }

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
    EXPECT_FALSE(Lines(csv).join(QLatin1Char('\n')).contains(QStringLiteral("bz_mT,u_mT")));
}

// "Origen de z (cm)": a file measured from one end of the winding, its middle
// typed as the origin, fits the offset the points were made with from that
// middle; the origin is said in the export. A text that is not an origin is
// marked pink and said in Spanish, the points kept.
TEST_F(Measurements, TheOriginCountsThePointsFromTheWindingsMiddle) {
    SyntheticLab lab = Lab();
    models::MeasurementTable table = SyntheticTable(lab, 5);
    for (models::Measurement& point : table.points) point.at.zCm += 30;  // from the end, 30 cm from the middle
    ASSERT_TRUE(Panel().LoadFile(Write(QStringLiteral("extremo.csv"), TableText(table, ';', ','))));
    explorer::NumberField& origin = *Panel().originField();
    origin.selectAll();
    QTest::keyClicks(&origin, QStringLiteral("30"));
    QTest::keyClick(&origin, Qt::Key_Return);  // the typing settled
    ASSERT_NE(Panel().Profile(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return Panel().Profile()->table->points.front().at.zCm == table.points.front().at.zCm - 30; }));
    QTest::mouseClick(Panel().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForFit());
    ASSERT_TRUE(Panel().Fit().has_value());
    const models::FitResult& fit = *Panel().Fit();
    EXPECT_NEAR(fit.adjustment.offsetCm, lab.adjustment.offsetCm, 5 * fit.parameters[1].uncertainty);
    QString error;
    const QString csv = dir.filePath(QStringLiteral("origen.csv"));
    ASSERT_TRUE(window->ExportDataTo(csv, error)) << error.toStdString();
    QFile in(csv);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(in.readAll()).contains(QStringLiteral("origen de z 30 cm")));

    // Emptied, and then 30e6 cm (typed after the 30 as "e6"; "30e" is still 30).
    const std::vector<models::Measurement> kept = Panel().Profile()->table->points;
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty" : "30e6");
        if (empty) {
            origin.selectAll();
            QTest::keyClick(&origin, Qt::Key_Backspace);
        } else {
            origin.end(false);
            QTest::keyClicks(&origin, QStringLiteral("e6"));
            EXPECT_EQ(origin.text(), QStringLiteral("30e6"));
        }
        QTest::keyClick(&origin, Qt::Key_Return);        EXPECT_TRUE(origin.styleSheet().contains(QStringLiteral("#ffd6d6")));
        EXPECT_TRUE(Panel().errorLabel()->text().startsWith(QStringLiteral("Origen de z: ")))
            << Panel().errorLabel()->text().toStdString();
        EXPECT_EQ(Panel().Profile()->table->points.front().at.zCm, kept.front().at.zCm);
        if (empty) QTest::keyClicks(&origin, QStringLiteral("30"));
    }
    origin.selectAll();
    QTest::keyClicks(&origin, QStringLiteral("0"));
    QTest::keyClick(&origin, Qt::Key_Return);
    EXPECT_FALSE(origin.styleSheet().contains(QStringLiteral("#ffd6d6")));
    EXPECT_FALSE(Panel().errorLabel()->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return Panel().Profile() && Panel().Profile()->table->points.front().at.zCm == table.points.front().at.zCm; }));
}

// Where the decimal mark is a comma, the export is as a Spanish spreadsheet
// reads it: ';' between cells, decimal commas; and it reads back.
TEST(MeasuredExport, SemicolonsAndDecimalCommasReadBack) {
    const auto table = std::make_shared<const models::MeasurementTable>(SyntheticTable(Lab(), 7));
    const models::Outcome<explorer::MeasuredProfile> computed =
        explorer::ComputeMeasuredProfile(table, models::DefaultWinding(), std::nullopt);
    ASSERT_TRUE(computed.IsFinished());
    const explorer::MeasuredProfile* profile = &computed.Value();
    const std::string csv = explorer::MeasuredCsv(*profile, {QStringLiteral("lab.csv"), 2.5}, ',');
    const QStringList lines = QString::fromStdString(csv).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    qsizetype header = 0;
    while (lines[header].startsWith(QLatin1Char('#'))) ++header;
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("origen de z 2,5 cm")));
    const QStringList names = lines[header].split(QLatin1Char(';'));
    EXPECT_EQ(names.front(), QStringLiteral("zo_cm"));
    EXPECT_EQ(names.back(), QStringLiteral("residual_mT"));
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char(';'));
        ASSERT_EQ(cells.size(), names.size()) << lines[i].toStdString();
        for (const QString& cell : cells) {
            EXPECT_FALSE(cell.contains(QLatin1Char('.'))) << lines[i].toStdString();
            if (!cell.isEmpty()) {
                EXPECT_TRUE(ParseTypedNumber(cell.toStdString())) << cell.toStdString();
            }
        }
    }
    const models::TableReading back = models::ReadMeasurementText(csv, "lab.csv");
    ASSERT_TRUE(back.table) << models::TableErrorText(*back.error, models::Language::English);
    ASSERT_EQ(back.table->points.size(), table->points.size());
    for (std::size_t i = 0; i < table->points.size(); ++i) {
        EXPECT_EQ(back.table->points[i].at.zCm, table->points[i].at.zCm);
        EXPECT_EQ(back.table->points[i].milliTesla, table->points[i].milliTesla);
        EXPECT_EQ(back.table->points[i].uncertaintyMilliTesla, table->points[i].uncertaintyMilliTesla);
    }
}

// The export as a Spanish spreadsheet reads it and as the '.' export is read:
// the same lines and columns, and every number the same. A Spanish
// spreadsheet splits a line at ';' and reads a cell of digits with one ','
// as their decimal mark (and "1.234" as a thousand and more): each cell of
// the ',' export is such a number, each of the '.' export its form with '.',
// and the two hold the same value; a cell that says why a value is missing
// says it in both.
struct SpreadsheetCase {
    const char* name;
    SyntheticLab lab;
    bool fitted;  // with the current, the offset and the background fitted: the background's own column
};

void PrintTo(const SpreadsheetCase& c, std::ostream* out) { *out << c.name; }

SyntheticLab OffTheAxis() {
    SyntheticLab lab = Lab();
    lab.roCm = 4;
    lab.quantity = models::MeasuredQuantity::B;
    lab.withUncertainty = false;
    return lab;
}

class MeasuredExportAsSpreadsheet : public testing::TestWithParam<SpreadsheetCase> {};

// The data lines of an export split at `cell`.
std::vector<QStringList> DataCells(const std::string& csv, char cell) {
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromStdString(csv).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('#'))) rows.push_back(line.split(QLatin1Char(cell)));
    return rows;
}

TEST_P(MeasuredExportAsSpreadsheet, ReadsTheSameNumbersAsThePointExport) {
    const SpreadsheetCase& c = GetParam();
    const auto table = std::make_shared<const models::MeasurementTable>(SyntheticTable(c.lab, 7));
    std::optional<models::FitResult> fit;
    if (c.fitted) {
        models::Winding start = models::DefaultWinding();
        start.current = 1;
        const models::Outcome<models::FitResult> outcome =
            models::FitMeasurements(*table, {start, models::Model::Sheet, models::FitChoice{true, true, true}});
        ASSERT_TRUE(outcome.IsFinished());
        fit = outcome.Value();
    }
    const models::Outcome<explorer::MeasuredProfile> computed =
        explorer::ComputeMeasuredProfile(table, models::DefaultWinding(), fit);
    ASSERT_TRUE(computed.IsFinished());
    const explorer::MeasuredProfile* profile = &computed.Value();
    const explorer::MeasuredSource source{QStringLiteral("lab.csv"), 2.5};
    const std::vector<QStringList> spanish = DataCells(explorer::MeasuredCsv(*profile, source, ','), ';');
    const std::vector<QStringList> point = DataCells(explorer::MeasuredCsv(*profile, source, '.'), ',');
    ASSERT_EQ(spanish.size(), table->points.size() + 1);
    ASSERT_EQ(point.size(), spanish.size());
    EXPECT_EQ(spanish.front(), point.front());  // the header
    EXPECT_EQ(spanish.front().contains(QStringLiteral("background_mT")), c.fitted);
    const QRegularExpression spanishNumber(QStringLiteral("^-?[0-9]+(,[0-9]+)?([eE][-+]?[0-9]+)?$"));
    const QRegularExpression pointNumber(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    int numbers = 0;
    for (std::size_t row = 1; row < spanish.size(); ++row) {
        ASSERT_EQ(spanish[row].size(), spanish.front().size()) << spanish[row].join(';').toStdString();
        ASSERT_EQ(point[row].size(), spanish[row].size()) << point[row].join(',').toStdString();
        for (qsizetype k = 0; k < spanish[row].size(); ++k) {
            const QString &comma = spanish[row][k], &dot = point[row][k];
            SCOPED_TRACE(testing::Message() << "line " << row << ", " << spanish.front()[k].toStdString() << ": '"
                                            << comma.toStdString() << "' and '" << dot.toStdString() << "'");
            if (!spanishNumber.match(comma).hasMatch()) {
                EXPECT_EQ(comma, dot);  // a reason, in both
                EXPECT_FALSE(pointNumber.match(dot).hasMatch());
                continue;
            }
            ASSERT_TRUE(pointNumber.match(dot).hasMatch());
            QString read = comma;
            read.replace(QLatin1Char(','), QLatin1Char('.'));
            const std::optional<double> a = ParseTypedNumber(read.toStdString()), b = ParseTypedNumber(dot.toStdString());
            ASSERT_TRUE(a && b);
            EXPECT_EQ(*a, *b);
            ++numbers;
        }
    }
    // Every point's position, radius, measurement and each model's field are numbers.
    EXPECT_GE(numbers, int(table->points.size()) * 6);
    // The measured column is the table's own, to the last digit.
    const qsizetype measured = spanish.front().indexOf(QString::fromStdString(models::QuantityColumn(table->quantity)));
    ASSERT_GE(measured, 0);
    for (std::size_t i = 0; i < table->points.size(); ++i) {
        QString read = spanish[i + 1][measured];
        EXPECT_EQ(ParseTypedNumber(read.replace(QLatin1Char(','), QLatin1Char('.')).toStdString()),
                  table->points[i].milliTesla);
    }
}

INSTANTIATE_TEST_SUITE_P(MeasuredExport, MeasuredExportAsSpreadsheet,
                         testing::Values(SpreadsheetCase{"BzOnTheAxisFitted", Lab(), true},
                                         SpreadsheetCase{"MagnitudeOffTheAxis", OffTheAxis(), false}),
                         [](const testing::TestParamInfo<SpreadsheetCase>& info) { return std::string(info.param.name); });

}  // namespace

#include <QComboBox>
#include <cmath>
#include <QImage>
#include <QSet>
#include <QLabel>
#include <QTextBrowser>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "compute/window_defaults.h"
#include "explorer/convergence_tab.h"
#include "explorer/guide.h"
#include "explorer/inductance_tab.h"
#include "explorer/job_progress.h"
#include "explorer/profile_tab.h"
#include "explorer/spanish_text.h"
#include "explorer_fixture.h"
#include "plot/field_map_plot.h"
#include "plot/map_layout.h"

namespace {

int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return int(colours.size());
}

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

class ExplorerWindowTest : public ExplorerFixture {};

TEST_F(ExplorerWindowTest, OpensInSpanishWithTheCalculatorsDefaults) {
    EXPECT_EQ(window->windowTitle().toStdString(), "Trazemo: explorador del campo");
    const InputsPanel& in = *window->inputs();
    EXPECT_EQ(in.turns()->text().toStdString(), trazemo::defaults::kTurns);
    EXPECT_EQ(in.radius()->text().toStdString(), trazemo::defaults::kRadiusCm);
    EXPECT_EQ(in.length()->text().toStdString(), trazemo::defaults::kLengthCm);
    EXPECT_EQ(in.current()->text().toStdString(), trazemo::defaults::kCurrent);
    EXPECT_EQ(in.step()->text().toStdString(), trazemo::defaults::kStep);
    QStringList tabs;
    for (int i = 0; i < window->tabs()->count(); ++i) tabs << window->tabs()->tabText(i).remove(QLatin1Char('&'));
    EXPECT_EQ(tabs, (QStringList{"Mapa", "Perfil", "Convergencia", "Inductancia"}));
    // The sheet's map is there at once, of the default winding.
    const auto& map = window->mapTab()->view()->Map();
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->typedWinding.value().radiusCm, 8);
    EXPECT_TRUE(map->Complete());
}

// Both separators are typed; the map, the probe and the other views follow.
TEST_F(ExplorerWindowTest, AnInputChangeRedrawsEveryView) {
    MapView& view = *window->mapTab()->view();
    const QImage before = view.grab().toImage();
    const QString sheetBz = ProbeCell(2, 1);
    Type(window->inputs()->radius(), QStringLiteral("4,5"));
    ASSERT_TRUE(view.Map().has_value());
    EXPECT_EQ(view.Map()->typedWinding.value().radiusCm, 4.5);
    EXPECT_NE(view.grab().toImage(), before);
    EXPECT_NE(ProbeCell(2, 1), sheetBz);  // a narrower coil is stronger at its centre

    Type(window->inputs()->current(), QStringLiteral("3.5"));
    EXPECT_EQ(view.Map()->system.coils[0].current, 3.5);

    window->tabs()->setCurrentWidget(window->profileTab());
    ASSERT_TRUE(WaitUntil([&] { return window->profileTab()->LineRequest().models.helix; }));
    EXPECT_EQ(window->profileTab()->LineRequest().typedWinding->radiusCm, 4.5);
    EXPECT_EQ(window->profileTab()->LineRequest().system.coils[0].current, 3.5);
    EXPECT_EQ(window->profileTab()->Points().size(), 121u);
    EXPECT_FALSE(window->profileTab()->chartView()->chart()->series().isEmpty());

    window->tabs()->setCurrentWidget(window->convergenceTab());
    ASSERT_TRUE(WaitUntil([&] { return window->convergenceTab()->Result().has_value(); }));
    EXPECT_EQ(window->convergenceTab()->Result()->steps.size(), 12u);
    // A change while the tab shows starts it again, for the new winding.
    Type(window->inputs()->length(), QStringLiteral("30"));
    EXPECT_FALSE(window->convergenceTab()->Result().has_value());
    ASSERT_TRUE(WaitUntil([&] { return window->convergenceTab()->Result().has_value(); }));
}

TEST_F(ExplorerWindowTest, RefusesWhatIsNoNumberAndKeepsTheLastValidMap) {
    NumberField& radius = *window->inputs()->radius();
    Type(&radius, QStringLiteral("abc"));
    EXPECT_TRUE(radius.text().isEmpty());  // letters are refused as typed
    Type(&radius, QStringLiteral("-3"));
    EXPECT_EQ(window->mapTab()->view()->Map()->typedWinding.value().radiusCm, 8);
    bool said = false;
    for (const QLabel* label : window->inputs()->findChildren<QLabel*>())
        said |= label->text().contains(QStringLiteral("radio debe ser positivo"));
    EXPECT_TRUE(said);
    Type(&radius, QStringLiteral("-"));  // not yet a number
    EXPECT_FALSE(radius.Value().has_value());
    EXPECT_FALSE(radius.styleSheet().isEmpty());
    Type(&radius, QStringLiteral("1e1"));
    EXPECT_EQ(window->mapTab()->view()->Map()->typedWinding.value().radiusCm, 10);
    EXPECT_TRUE(radius.styleSheet().isEmpty());
}

TEST_F(ExplorerWindowTest, ThePointerShowsTheGridPointAndAClickFixesTheProbe) {
    MapView& view = *window->mapTab()->view();
    const QPoint centre = view.PixelOf({.rhoCm = 0, .zCm = 0}).toPoint();
    QTest::mouseMove(&view, centre);
    const QString shown = window->mapTab()->pointer()->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Ro = 0 cm, Zo = 0 cm: |B| = "))) << shown.toStdString();
    // The sheet has no Bt: the readout says so as the probe's table does.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Bt = —"))) << shown.toStdString();

    const QPoint inside = view.PixelOf({.rhoCm = -5, .zCm = 20}).toPoint();
    QTest::mouseClick(&view, Qt::LeftButton, {}, inside);
    const PlanePoint probe = window->probe()->Probe();
    const std::optional<PlanePoint> clicked = view.GridPointAt(inside);
    ASSERT_TRUE(clicked.has_value());
    EXPECT_NEAR(probe.zCm, clicked->zCm, 0.005 + 1e-12);
    EXPECT_NEAR(probe.rhoCm, clicked->rhoCm, 0.005 + 1e-12);
    EXPECT_NEAR(probe.zCm, 20, 1);
    EXPECT_NEAR(probe.rhoCm, -5, 1);
    // The fields name the point exactly.
    EXPECT_EQ(*window->probe()->zo()->Value(), probe.zCm);
    EXPECT_EQ(*window->probe()->ro()->Value(), probe.rhoCm);
    // Off the axis the ideal formula says nothing; the others have values.
    EXPECT_EQ(ProbeCell(3, 2).toStdString(), "—");
    EXPECT_NE(ProbeCell(3, 1).toStdString(), "—");
    ASSERT_TRUE(WaitForProbeHelix());
    EXPECT_TRUE(ProbeCell(3, 0).contains(QLatin1Char('.')));
}

// One rule for the pointer and the click: wherever the pointer rests, the
// readout names the point and the field that a click there fixes, to the
// hundredth of a cm and the shown digit of the sheet's field.
TEST_F(ExplorerWindowTest, TheReadoutIsWhatAClickAtTheSamePixelFixes) {
    MapView& view = *window->mapTab()->view();
    int compared = 0;
    // The whole region, then zoomed in as far as it goes.
    for (const int zooms : {0, 30}) {
        view.setFocus();
        for (int i = 0; i < zooms; ++i) QTest::keyClick(&view, Qt::Key_Plus);
        SCOPED_TRACE(::testing::Message() << "step " << (view.Map()->grid.ro.to - view.Map()->grid.ro.from) /
                                                          (view.Map()->grid.ro.count - 1));
        const trazemo::plot::MapLayout layout =
            trazemo::plot::FieldMapLayout(*view.Options().region, view.size(), view.Options().separator);
        // Pixels a little off the grid's points: the old rule read one point and fixed another.
        for (const QPointF fraction :
             {QPointF(0.31, 0.27), QPointF(0.77, 0.18), QPointF(0.52, 0.64), QPointF(0.13, 0.91)}) {
            const QPoint pixel(int(layout.map.left() + fraction.x() * layout.map.width()),
                               int(layout.map.top() + fraction.y() * layout.map.height()));
            QTest::mouseMove(&view, pixel);
            const QString readout = window->mapTab()->pointer()->text();
            QTest::mouseClick(&view, Qt::LeftButton, {}, pixel);
            const PlanePoint probe = window->probe()->Probe();
            // The same point and, where the sheet has a value there, the same digits.
            const QString fixed = QStringLiteral("Ro = %1 cm, Zo = %2 cm: ")
                                      .arg(NumberText(probe.rhoCm, '.'), NumberText(probe.zCm, '.'));
            EXPECT_TRUE(readout.startsWith(fixed)) << readout.toStdString() << " | " << fixed.toStdString();
            if (ProbeCell(3, 1).contains(QLatin1Char('.'))) {
                EXPECT_TRUE(readout.contains(QStringLiteral("|B| = ") + ProbeCell(3, 1) + QStringLiteral(" mT")))
                    << readout.toStdString() << " | " << ProbeCell(3, 1).toStdString();
                EXPECT_TRUE(readout.contains(QStringLiteral("Bz = ") + ProbeCell(2, 1) + QStringLiteral(" mT")))
                    << readout.toStdString();
                ++compared;
            }
        }
    }
    EXPECT_GE(compared, 6);
}

// The readout reads the map shown: after an input change it names the new
// map's field at the same point, not the old one's.
TEST_F(ExplorerWindowTest, TheReadoutFollowsANewMap) {
    MapView& view = *window->mapTab()->view();
    QTest::mouseMove(&view, view.PixelOf({.rhoCm = 2, .zCm = 3}).toPoint());
    const QString before = window->mapTab()->pointer()->text();
    Type(window->inputs()->current(), QStringLiteral("3.34"));  // twice the current, twice the field
    const QString after = window->mapTab()->pointer()->text();
    EXPECT_NE(after, before);
    EXPECT_EQ(after.section(QLatin1Char(':'), 0, 0), before.section(QLatin1Char(':'), 0, 0));  // the same point
    EXPECT_EQ(window->mapTab()->pointer()->accessibleName(), after);
}

TEST_F(ExplorerWindowTest, TheArrowsMoveOverTheGridAndEnterFixesTheProbe) {
    MapView& view = *window->mapTab()->view();
    view.setFocus();
    const trazemo::models::PointSet grid = view.Map()->grid;
    QTest::keyClick(&view, Qt::Key_Right);  // the cursor starts at the middle, then moves
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Return);
    const PlanePoint probe = window->probe()->Probe();
    EXPECT_NEAR(probe.rhoCm, grid.ro.Value(grid.Columns() / 2 + 2), 0.005 + 1e-12);
    EXPECT_NEAR(probe.zCm, grid.zo.Value(grid.Rows() / 2 + 10), 0.005 + 1e-12);
    EXPECT_GT(probe.rhoCm, 0);
    EXPECT_GT(probe.zCm, 0);
}

TEST_F(ExplorerWindowTest, TheQuantityRecoloursTheMap) {
    MapView& view = *window->mapTab()->view();
    const QImage before = view.grab().toImage();
    window->mapTab()->quantity()->setCurrentIndex(1);
    EXPECT_EQ(view.Options().quantity, trazemo::plot::MapQuantity::Bz);
    EXPECT_NE(view.grab().toImage(), before);
}

}  // namespace

// Under a locale with the decimal comma the window shows commas everywhere
// it writes a number, and still takes both separators.
TEST(ExplorerWithTheDecimalComma, ShowsCommasAndTakesBothSeparators) {
    ExplorerWindow window(',');
    window.resize(1180, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.inputs()->current()->text().toStdString(), "1,67");
    EXPECT_EQ(window.inputs()->step()->text().toStdString(), "0,01");
    QTableWidget& table = *window.probe()->table();
    EXPECT_EQ(table.item(2, 1)->text().toStdString(), "6,935");  // Bz of the sheet at the centre
    window.probe()->ro()->setText(QString());
    QTest::keyClicks(window.probe()->ro(), QStringLiteral("2.5"));
    QTest::keyClick(window.probe()->ro(), Qt::Key_Return);
    EXPECT_EQ(window.probe()->Probe().rhoCm, 2.5);
    MapView& view = *window.mapTab()->view();
    QTest::mouseMove(&view, view.PixelOf({.rhoCm = 0, .zCm = 10}).toPoint());
    EXPECT_TRUE(window.mapTab()->pointer()->text().contains(QStringLiteral(" mT, Bz = ")));
    EXPECT_TRUE(window.mapTab()->pointer()->text().contains(QLatin1Char(',')));
    // The clicked point is shown with a comma in the probe's fields: a grid
    // point near Zo = 12.3 that is not a whole number.
    const trazemo::models::Axis& zo = view.Map()->grid.zo;
    int row = int(std::lround((12.3 - zo.from) / (zo.to - zo.from) * (zo.count - 1)));
    while (zo.Value(row) == std::round(zo.Value(row))) ++row;
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.PixelOf({.rhoCm = -4.5678, .zCm = zo.Value(row)}).toPoint());
    const PlanePoint probe = window.probe()->Probe();
    EXPECT_EQ(window.probe()->zo()->text(), NumberText(probe.zCm, ','));
    EXPECT_NEAR(probe.zCm, zo.Value(row), 0.005);
    EXPECT_TRUE(window.probe()->zo()->text().contains(QLatin1Char(',')));
}

// Windings at the ends of the double range: every view still draws, and no
// number shown is an infinity or a NaN; what cannot be computed says why.
struct ExtremeCase {
    const char* name;
    const char *turns, *radius, *length, *current;
};

// The case by its name in test listings and failure messages.
void PrintTo(const ExtremeCase& testCase, std::ostream* os) { *os << testCase.name; }

class ExtremeWindings : public ExplorerFixture, public testing::WithParamInterface<ExtremeCase> {};

TEST_P(ExtremeWindings, DrawEveryViewWithoutInfinitiesOrNaNs) {
    const ExtremeCase& c = GetParam();
    Type(window->inputs()->turns(), QString::fromUtf8(c.turns));
    Type(window->inputs()->radius(), QString::fromUtf8(c.radius));
    Type(window->inputs()->length(), QString::fromUtf8(c.length));
    Type(window->inputs()->current(), QString::fromUtf8(c.current));
    Type(window->inputs()->step(), QStringLiteral("0.5"));
    // The window took them.
    ASSERT_TRUE(window->mapTab()->view()->Map().has_value());
    EXPECT_EQ(window->mapTab()->view()->Map()->typedWinding.value().turns, *window->inputs()->turns()->Value());
    EXPECT_EQ(window->mapTab()->view()->Map()->typedWinding.value().lengthCm, *window->inputs()->length()->Value());
    EXPECT_GT(DistinctColours(window->mapTab()->view()->grab().toImage()), 16);  // a map, not a blank
    window->mapTab()->model()->setCurrentIndex(1);
    ASSERT_TRUE(WaitUntil([&] { return !window->mapTab()->helixJob().isRunning(); }));
    ASSERT_TRUE(WaitForProbeHelix());
    for (int tab = 1; tab < 3; ++tab) {
        window->tabs()->setCurrentIndex(tab);
        ASSERT_TRUE(WaitUntil([&] {
            return !window->profileTab()->helixJob().isRunning() && !window->convergenceTab()->job().isRunning();
        }));
    }
    // The profile has its curves, the convergence its result and chart.
    EXPECT_FALSE(window->profileTab()->chartView()->chart()->series().isEmpty());
    ASSERT_TRUE(WaitUntil([&] { return window->convergenceTab()->Result().has_value(); }));
    EXPECT_FALSE(window->convergenceTab()->chartView()->chart()->series().isEmpty());
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const QString cell = ProbeCell(row, column).toLower();
            EXPECT_FALSE(cell.contains(QStringLiteral("inf")) || cell.contains(QStringLiteral("nan")) || cell.isEmpty())
                << row << "," << column << ": " << cell.toStdString();
        }
    // The inductance: its six models, or in words why not.
    InductanceTab& inductance = *window->inductanceTab();
    window->tabs()->setCurrentWidget(&inductance);
    ASSERT_TRUE(WaitUntil([&] { return !inductance.Pending(); }));
    const QString note = inductance.note()->text().toLower();
    EXPECT_FALSE(note.isEmpty() || note.contains(QStringLiteral("inf")) || note.contains(QStringLiteral("nan")))
        << note.toStdString();
    QTableWidget& table = *inductance.table();
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column) {
            const QString cell = table.item(row, column)->text().toLower();
            EXPECT_FALSE(cell.contains(QStringLiteral("inf")) || cell.contains(QStringLiteral("nan")) || cell.isEmpty())
                << row << "," << column << ": " << cell.toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtremeWindings,
    // n·L stays small enough for the sums' sample counts; n·I near the top of the double range first.
    testing::Values(ExtremeCase{"enormous_field", "1e300", "8", "1e-298", "1e7"},
                    ExtremeCase{"huge_coil", "1e-295", "1e300", "1e300", "1"},
                    ExtremeCase{"tiny_coil", "1e9", "1e-300", "1e-300", "1"},
                    ExtremeCase{"flat_disc", "3420", "8", "1e-12", "1.67"}),
    [](const testing::TestParamInfo<ExtremeCase>& info) { return info.param.name; });

namespace {

using trazemo::explorer_test::ExplorerFixture;

class HelpAndTips : public ExplorerFixture {};

// F1 opens the guide, in Spanish, on what the window does not say itself:
// the models, the step, the field lines, the probe, a lab's points and their
// fit, the inductance, the coil systems.
TEST_F(HelpAndTips, TheGuideExplainsTheModelsTheStepAndTheFieldLines) {
    QTest::keyClick(window.get(), Qt::Key_F1);
    auto* guide = window->findChild<trazemo::explorer::GuideWindow*>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    const QString text = guide->browser()->toPlainText();
    for (const char* words : {"Hélice (suma)", "Lámina de corriente (exacta)", "Solenoide ideal", "Cuándo difieren",
                              "paso angular", "T = 180°", "ψ = ρ·A", "La sonda", "Recalcular", "rueda del ratón",
                              "Cargar medidas", "zo_cm;bz_mT;u_mT", "El ajuste", "N = n·L", "correlación",
                              "Usar estos valores", "La inductancia", "Nagaoka", "½·L·I²",
                              // The measured points' header, units and spreadsheet forms, and the origin.
                              "posición", "position", "incertidumbre", "sigma", "z (cm)", "B_gauss", "en m, cm o mm",
                              "T, mT, µT (o uT) o G (gauss)", "u (µT)", "sep=;", "coma decimal", "comillas dobles",
                              "Origen de z (cm)", "posición (m);Bz (G);u (G)", "Origen de z 30",
                              // The coil systems: the presets, the table, the files, the tabs and the helix.
                              "Sistemas de bobinas", "Par de Helmholtz", "z = ±R/2", "Par anti-Helmholtz",
                              "Bobina de Maxwell", "√(4/7)·R", "49/64·N", "z = ±√(3/7)·R", "Par de gradiente de Maxwell",
                              "z = ±(√3/2)·R", "Personalizado", "radio interior a₁", "Añadir bobina", "Quitar bobina",
                              "Abrir sistema… (Ctrl+O)", "Guardar sistema… (Ctrl+S)", "trazemo-explorador ARCHIVO",
                              "helmholtz,radius=10,turns=100,current=1.5", "desviación de |B| respecto del centro",
                              "fuerza axial", "½·Σ Iᵢ·Iⱼ·Mᵢⱼ", "Por qué la hélice solo para solenoides",
                              "|B| a ±1 % del centro"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    // What the explorer is for: the solenoid, and the labs' coil systems.
    for (const char* words : {"solenoide finito", "sistema coaxial", "pares de Helmholtz", "bobinas de Maxwell"})
        EXPECT_TRUE(trazemo::explorer::AboutHtml().contains(QString::fromUtf8(words))) << words;
}

// Every field and choice of the window's own panels says what it is.
TEST_F(HelpAndTips, EveryFieldAndChoiceHasATip) {
    for (NumberField* field : window->findChildren<NumberField*>())
        EXPECT_FALSE(field->toolTip().isEmpty()) << field->Label().toStdString();
    EXPECT_FALSE(window->profileTab()->direction()->toolTip().isEmpty());
    EXPECT_FALSE(window->probe()->table()->toolTip().isEmpty());
}

}  // namespace

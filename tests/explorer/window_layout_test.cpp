// The window's layout at its smallest size: the fields show their numbers
// whole, the probe's table its values, the coil table every column, and the
// probe's box keeps its height whatever the table says.

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>

#include "explorer/chart_view.h"
#include "explorer/coil_table.h"
#include "explorer/inductance_tab.h"
#include "explorer/profile_tab.h"
#include "explorer/spanish_text.h"
#include "explorer_fixture.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

class WindowLayout : public ExplorerFixture {
protected:
    void Shrink() {
        window->resize(window->minimumSize());
        QApplication::processEvents();
        ASSERT_TRUE(WaitUntil([&] { return window->size() == window->minimumSize(); }, 5000));
    }

    // Every cell's text fits its column.
    void ExpectCellsFit() {
        QTableWidget& table = ProbeTable();
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column) {
                const QString text = table.item(row, column)->text();
                EXPECT_LE(table.fontMetrics().horizontalAdvance(text) + 6, table.columnWidth(column))
                    << row << "," << column << ": " << text.toStdString();
            }
        EXPECT_GE(table.height(), table.sizeHint().height());  // every row shows
    }
};

TEST_F(WindowLayout, AtTheSmallestSizeFieldsAndCellsShowTheirTextWhole) {
    Shrink();
    for (NumberField* field : window->findChildren<NumberField*>()) {
        const QString widest = QStringLiteral("0.263158");  // the wire's, the longest default
        EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(widest) + 12) << field->Label().toStdString();
    }
    ASSERT_TRUE(WaitForProbeHelix());
    ExpectCellsFit();
    // A field too strong for three decimals in a cell takes an exponent.
    Type(window->inputs()->current(), QStringLiteral("1e10"));
    ASSERT_TRUE(WaitForProbeHelix());
    EXPECT_TRUE(ProbeCell(2, 1).contains(QLatin1Char('E'))) << ProbeCell(2, 1).toStdString();
    // The whole value, with its three decimals, is the cell's tip.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{11}\\.[0-9]{3}$"))
                    .match(ProbeTable().item(2, 1)->toolTip())
                    .hasMatch())
        << ProbeTable().item(2, 1)->toolTip().toStdString();
    ExpectCellsFit();
    // On the sheet a reason shows as a note whose text stands whole below.
    Type(window->probe()->zo(), QStringLiteral("10"));
    Type(window->probe()->ro(), QStringLiteral("8"));
    ASSERT_TRUE(WaitForProbeHelix());
    ExpectCellsFit();
}

TEST_F(WindowLayout, TheProbesBoxKeepsItsHeight) {
    ASSERT_TRUE(WaitForProbeHelix());
    const QRect atCentre = window->probe()->geometry();
    Type(window->probe()->zo(), QStringLiteral("10"));
    const QRect computing = window->probe()->geometry();
    Type(window->probe()->ro(), QStringLiteral("8"));  // on the sheet: a note under the table
    ASSERT_TRUE(WaitForProbeHelix());
    QApplication::processEvents();
    ASSERT_FALSE(window->probe()->reasons()->text().isEmpty());
    EXPECT_EQ(window->probe()->geometry(), atCentre);
    EXPECT_EQ(computing, atCentre);
    Type(window->probe()->zo(), QString());  // veiled
    QApplication::processEvents();
    EXPECT_EQ(window->probe()->geometry(), atCentre);
}

}  // namespace

namespace {

QStringList LegendLabels(QChartView& view) {
    QStringList labels;
    for (QLegendMarker* marker : view.chart()->legend()->markers())
        if (marker->isVisible()) labels << marker->label();
    return labels;
}

// A narrow window's chart names the models shortly in its legend, so that
// every name is read whole; a wide one, at length.
TEST_F(WindowLayout, TheLegendsNamesFitTheChartsWidth) {
    window->tabs()->setCurrentWidget(window->profileTab());
    QChartView& view = *window->profileTab()->chartView();
    Shrink();
    ASSERT_TRUE(WaitUntil([&] { return window->profileTab()->LineRequest().models.helix; }));
    QApplication::processEvents();
    EXPECT_TRUE(LegendLabels(view).contains(QStringLiteral("lámina"))) << LegendLabels(view).join(", ").toStdString();
    // What each label takes at most: the legend's width shared by its entries.
    const QFontMetrics metrics(view.chart()->legend()->font());
    int width = 0;
    for (const QString& label : LegendLabels(view)) width += metrics.horizontalAdvance(label) + 7 * metrics.height() / 2;
    EXPECT_LE(width, view.chart()->size().width());
    // The subtitle in two lines.
    EXPECT_EQ(view.chart()->title().count(QStringLiteral("<br>")), 2) << view.chart()->title().toStdString();
    window->resize(1600, 1000);
    ASSERT_TRUE(WaitUntil([&] { return view.width() > 1000; }, 5000));
    QApplication::processEvents();
    EXPECT_TRUE(LegendLabels(view).contains(QStringLiteral("lámina de corriente (exacta)")))
        << LegendLabels(view).join(", ").toStdString();
    EXPECT_EQ(view.chart()->title().count(QStringLiteral("<br>")), 1) << view.chart()->title().toStdString();
}

// The narrowest legend of all, Nagaoka's five entries at the smallest size:
// its shortest names, each read whole.
TEST_F(WindowLayout, TheInductanceChartsLegendFitsAtTheSmallestSize) {
    InductanceTab& tab = *window->inductanceTab();
    window->tabs()->setCurrentWidget(&tab);
    Shrink();
    ASSERT_TRUE(WaitUntil([&] { return !tab.Pending(); }));
    QChartView& view = *tab.chartView();
    QApplication::processEvents();
    const QStringList labels = LegendLabels(view);
    EXPECT_TRUE(labels.contains(QStringLiteral("Lundin (%)"))) << labels.join(", ").toStdString();
    const QFontMetrics metrics(view.chart()->legend()->font());
    int width = 0;
    for (const QString& label : labels) width += metrics.horizontalAdvance(label) + 7 * metrics.height() / 2;
    EXPECT_LE(width, view.chart()->size().width()) << labels.join(", ").toStdString();
}

TEST(ChartTitle, TheSubtitleBreaksAtTheCommaNearestItsMiddle) {
    EXPECT_EQ(TitleInTwoLines(QStringLiteral("T<br><small>uno, dos, tres, cuatro</small>")),
              QStringLiteral("T<br><small>uno, dos,<br>tres, cuatro</small>"));
    EXPECT_EQ(TitleInTwoLines(QStringLiteral("T<br><small>sin comas</small>")),
              QStringLiteral("T<br><small>sin comas</small>"));
    EXPECT_EQ(TitleInTwoLines(QStringLiteral("Solo un título")), QStringLiteral("Solo un título"));
}

}  // namespace

namespace {

using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;
namespace models = trazemo::models;

// A window's size to lay the coil table out in, by name.
struct WindowSize {
    const char* name;
    QSize size;  // the window's smallest where it is smaller
};
void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.name; }

// The coil table of a Helmholtz pair of thick coils: every column shows whole,
// its numbers unelided, with no sideways scrolling, in the smallest window and
// in the one it opens as.
class CoilTableLayout : public ExplorerFixture, public testing::WithParamInterface<WindowSize> {};

TEST_P(CoilTableLayout, EveryColumnShowsWithoutScrollingSideways) {
    InputsPanel& panel = *window->inputs();
    panel.Choose(SystemChoice::Helmholtz);
    CoilTable& coils = *panel.coils();
    for (int row = 0; row < coils.Rows(); ++row) {
        QComboBox& kind = *coils.KindOf(row);
        kind.setCurrentIndex(2);
        emit kind.activated(2);  // as chosen: bobina gruesa
    }
    const QSize size = GetParam().size.expandedTo(window->minimumSize());
    window->resize(size);
    ASSERT_TRUE(WaitUntil([&] { return window->size() == size; }, 5000));
    QApplication::processEvents();
    QTableWidget& table = *coils.table();
    EXPECT_FALSE(table.horizontalScrollBar()->isVisible());
    EXPECT_LE(table.horizontalHeader()->length(), table.viewport()->width());
    for (int column = 0; column < table.columnCount(); ++column)  // no thick coil has a single radius
        EXPECT_EQ(table.isColumnHidden(column), table.cellWidget(0, column) == coils.Cell(0, models::CoilKey::Radius))
            << column;
    for (int row = 0; row < coils.Rows(); ++row) {
        QComboBox& kind = *coils.KindOf(row);
        EXPECT_GT(kind.width(), kind.fontMetrics().horizontalAdvance(kind.currentText())) << row;
        for (const models::CoilKey key : {models::CoilKey::Z, models::CoilKey::Inner, models::CoilKey::Outer,
                                          models::CoilKey::Length, models::CoilKey::Turns, models::CoilKey::Current}) {
            NumberField& cell = *coils.Cell(row, key);
            EXPECT_TRUE(cell.isVisible()) << cell.accessibleName().toStdString();
            EXPECT_GT(cell.width(), cell.fontMetrics().horizontalAdvance(cell.text()) + 4)
                << cell.accessibleName().toStdString() << ": " << cell.text().toStdString();
        }
    }
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.isColumnHidden(column)) continue;
        for (const QString& line : table.horizontalHeaderItem(column)->text().split(QLatin1Char('\n')))
            EXPECT_GT(table.columnWidth(column), table.horizontalHeader()->fontMetrics().horizontalAdvance(line))
                << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CoilTableLayout,
                         testing::Values(WindowSize{"smallest", QSize(849, 617)}, WindowSize{"opening", QSize(1180, 760)}),
                         [](const testing::TestParamInfo<WindowSize>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A coil system's table makes the fields taller than the solenoid's: the
// window keeps its smallest height, and the column scrolls to what the
// keyboard reaches.
TEST_F(WindowLayout, ASystemKeepsTheSmallestHeightAndTheColumnScrolls) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QSize smallest = window->minimumSize();
    window->inputs()->Choose(SystemChoice::Helmholtz);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(window->minimumSize().height(), smallest.height());
    Shrink();
    auto* scrolling = window->findChild<QScrollArea*>(QStringLiteral("inputsColumn"));
    ASSERT_NE(scrolling, nullptr);
    QScrollArea& column = *scrolling;
    ASSERT_TRUE(column.verticalScrollBar()->isVisible());
    // Scrolled down to the probe, a Tab back from the radius brings the chooser back in sight.
    QWidget& radius = *window->inputs()->radius();
    QWidget& chooser = *window->inputs()->systemChooser();
    radius.setFocus();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == &radius; }, 5000));
    column.verticalScrollBar()->setValue(column.verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_TRUE(chooser.visibleRegion().isEmpty());
    QTest::keyClick(&radius, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), &chooser);
    QApplication::processEvents();
    EXPECT_FALSE(chooser.visibleRegion().isEmpty());
}

}  // namespace

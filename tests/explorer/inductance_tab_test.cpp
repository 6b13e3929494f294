// The "Inductancia" tab: the six models of the winding and its wire as the
// models give them, in readable units with the window's separator; the wire
// following the turns until it is typed; a wire thicker than the pitch said
// in Spanish, with no number left standing.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "explorer/inductance_tab.h"
#include "explorer/spanish_text.h"
#include "explorer_fixture.h"
#include "models/inductance_csv.h"

namespace {

using namespace trazemo;
using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

class InductanceTabTest : public ExplorerFixture {
protected:
    InductanceTab& Tab() const { return *window->inductanceTab(); }
    QString Cell(int row, int column) const { return Tab().table()->item(row, column)->text(); }
    QString Header(int column) const { return Tab().table()->horizontalHeaderItem(column)->text(); }

    // Shows the tab and waits for its job.
    bool ShowAndWait() {
        window->tabs()->setCurrentWidget(&Tab());
        return WaitUntil([this] { return !Tab().Pending(); });
    }
};

TEST_F(InductanceTabTest, ShowsTheSixModelsOfTheWindingAndItsWire) {
    ASSERT_TRUE(ShowAndWait());
    const models::InductanceRequest request = models::DefaultInductanceRequest();
    EXPECT_EQ(Tab().Request().wireDiameterMm, request.wireDiameterMm);
    const models::Outcome<models::InductanceResult> expected = models::ComputeInductance(request);
    ASSERT_TRUE(expected.IsFinished());
    ASSERT_TRUE(Tab().Result().has_value());
    EXPECT_EQ(Header(1), QStringLiteral("L (mH)"));
    EXPECT_EQ(Header(3), QStringLiteral("Energía\n½·L·I² (mJ)"));
    for (const models::InductanceRow& row : expected.Value().rows) {
        const int line = int(row.model);
        SCOPED_TRACE(models::NamesOf(row.model).id);
        EXPECT_EQ(Cell(line, 0), QString::fromUtf8(models::NamesOf(row.model).spanish));
        EXPECT_EQ(Cell(line, 1).toStdString(), models::SignificantText(row.henries * 1000, 6, '.'));
        EXPECT_EQ(Cell(line, 3).toStdString(), models::SignificantText(row.joules * 1000, 6, '.'));
        if (row.model != models::InductanceModel::Helix) {
            EXPECT_EQ(Cell(line, 2).toStdString(), models::SignificantText(row.relativeToHelixPct, 3, '.'));
        }
    }
    EXPECT_EQ(Cell(0, 1), QStringLiteral("158.646"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("referencia"));
    EXPECT_TRUE(Tab().note()->text().startsWith(QStringLiteral("2052 vueltas, 2a/l = 0.2667.")))
        << Tab().note()->text().toStdString();
    EXPECT_FALSE(Tab().chartView()->chart()->series().isEmpty());
}

TEST_F(InductanceTabTest, TheWireFollowsTheTurnsUntilItIsTyped) {
    ASSERT_TRUE(ShowAndWait());
    NumberField& wire = *window->inputs()->wire();
    // Six digits shown, all of them kept.
    EXPECT_EQ(wire.text(), QStringLiteral("0.263158"));
    EXPECT_EQ(wire.Value(), 0.9 / 3.42);
    EXPECT_EQ(Tab().Request().wireDiameterMm, 0.9 / 3.42);
    Type(window->inputs()->turns(), QStringLiteral("1000"));
    EXPECT_EQ(wire.text(), QStringLiteral("0.9"));
    ASSERT_TRUE(WaitUntil([this] { return !Tab().Pending(); }));
    EXPECT_EQ(Tab().Request().wireDiameterMm, 0.9);
    EXPECT_EQ(Tab().Request().winding.turns, 1000);
    // A smaller coil's inductance is in µH.
    Type(window->inputs()->length(), QStringLiteral("2"));
    ASSERT_TRUE(WaitUntil([this] { return !Tab().Pending(); }));
    EXPECT_EQ(Header(1), QStringLiteral("L (µH)"));

    Type(&wire, QStringLiteral("0,5"));
    ASSERT_TRUE(WaitUntil([this] { return !Tab().Pending(); }));
    EXPECT_EQ(Tab().Request().wireDiameterMm, 0.5);
    EXPECT_EQ(Tab().Request().winding.lengthCm, 2);
    Type(window->inputs()->turns(), QStringLiteral("1500"));
    EXPECT_EQ(wire.text(), QStringLiteral("0,5"));  // the typed wire stays
    ASSERT_TRUE(WaitUntil([this] { return !Tab().Pending(); }));
    EXPECT_EQ(Tab().Request().wireDiameterMm, 0.5);
    EXPECT_EQ(Tab().Request().winding.turns, 1500);

    // A wire that is not a number holds the winding back until it is one.
    Type(&wire, QString());
    Type(window->inputs()->turns(), QStringLiteral("1200"));
    EXPECT_EQ(Tab().Request().winding.turns, 1500);
    Type(&wire, QStringLiteral("0.4"));
    EXPECT_EQ(Tab().Request().winding.turns, 1200);
    EXPECT_EQ(Tab().Request().wireDiameterMm, 0.4);
    EXPECT_EQ(window->mapTab()->view()->Map()->typedWinding.value().turns, 1200);

    // The defaults bring back a wire that follows the turns.
    for (QPushButton* button : window->inputs()->findChildren<QPushButton*>()) button->click();
    EXPECT_EQ(wire.text(), QStringLiteral("0.263158"));
    EXPECT_EQ(wire.Value(), 0.9 / 3.42);
    Type(window->inputs()->turns(), QStringLiteral("900"));
    EXPECT_EQ(wire.text(), QStringLiteral("1"));
}

TEST_F(InductanceTabTest, AWireThickerThanThePitchIsSaidInSpanish) {
    ASSERT_TRUE(ShowAndWait());
    Type(window->inputs()->wire(), QStringLiteral("0.3"));  // the pitch is 0.2924 mm
    ASSERT_TRUE(WaitUntil([this] { return !Tab().Pending(); }));
    EXPECT_EQ(Tab().note()->text(),
              QStringLiteral("El hilo es más grueso que el paso 1/n: las vueltas se solaparían."));
    EXPECT_FALSE(Tab().Result().has_value());
    for (int row = 0; row < 6; ++row)
        for (int column = 1; column < 4; ++column) EXPECT_EQ(Cell(row, column), QStringLiteral("—"));
    QString error;
    EXPECT_FALSE(window->ExportDataTo(QStringLiteral("/tmp/never-written.csv"), error));
    EXPECT_EQ(error, QStringLiteral("La inductancia aún no está calculada."));
    // The other views keep the winding, which is still valid.
    EXPECT_EQ(window->inputs()->problem()->text(), QString());
}

TEST_F(InductanceTabTest, ARefusedModelShowsItsReasonAcrossItsRowTheOthersTheirValues) {
    ASSERT_TRUE(ShowAndWait());
    // One turn a metre: 0.6 turns of a wire 900 mm thick on a radius of 8 cm.
    Type(window->inputs()->turns(), QStringLiteral("1"));
    ASSERT_TRUE(WaitUntil([this] { return !Tab().Pending(); }));
    ASSERT_TRUE(Tab().Result().has_value());
    const auto helix = int(models::InductanceModel::Helix), rosa = int(models::InductanceModel::Rosa);
    EXPECT_EQ(Cell(helix, 1).toStdString(),
              models::RefusalText(models::ModelRefusal::HelixWireNotBelowRadius, models::Language::Spanish));
    EXPECT_EQ(Cell(rosa, 1).toStdString(),
              models::RefusalText(models::ModelRefusal::RosaBelowOneTurn, models::Language::Spanish));
    for (int row : {helix, rosa}) {
        EXPECT_EQ(Tab().table()->columnSpan(row, 1), 3) << row;
        EXPECT_EQ(Tab().table()->item(row, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter)) << row;
    }
    const int nagaoka = int(models::InductanceModel::Nagaoka);
    EXPECT_EQ(Tab().table()->columnSpan(nagaoka, 1), 1);
    EXPECT_EQ(Cell(nagaoka, 1).toStdString(),
              models::SignificantText(Tab().Result()->Row(models::InductanceModel::Nagaoka).henries * 1e6, 6, '.'));
    EXPECT_EQ(Cell(nagaoka, 2), QStringLiteral("—"));  // no helix to compare with
    // A winding that takes every model again shows every value in its own cell.
    Type(window->inputs()->turns(), QStringLiteral("3420"));
    ASSERT_TRUE(WaitUntil([this] { return !Tab().Pending(); }));
    EXPECT_EQ(Tab().table()->columnSpan(helix, 1), 1);
    EXPECT_EQ(Tab().table()->item(helix, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(Cell(helix, 2), QStringLiteral("referencia"));
}

TEST(InductanceTabWithTheDecimalComma, ShowsCommas) {
    ExplorerWindow window(',');
    window.resize(1180, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.tabs()->setCurrentWidget(window.inductanceTab());
    ASSERT_TRUE(WaitUntil([&] { return window.inductanceTab()->Result().has_value(); }));
    QTableWidget& table = *window.inductanceTab()->table();
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("158,646"));
    EXPECT_EQ(table.item(5, 2)->text(), QStringLiteral("11,8"));
    EXPECT_EQ(window.inputs()->wire()->text(), QStringLiteral("0,263158"));
}

}  // namespace

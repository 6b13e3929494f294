// The "Inductancia" tab: the six models of the winding and its wire as the
// models give them, in readable units with the window's separator; the wire
// following the turns until it is typed; a wire thicker than the pitch said
// in Spanish, with no number left standing.

#include <QLabel>
#include <QRegularExpression>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "explorer/inductance_tab.h"
#include "explorer/job_progress.h"
#include "explorer/spanish_text.h"
#include "explorer/stale_cover.h"
#include "explorer_fixture.h"
#include "models/inductance_csv.h"

namespace {

using namespace trazemo;
using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

// Six significant digits, the trailing zeros written (no exponent in these cases).
QString SixDigits(double value) {
    QString text = QString::fromStdString(models::SignificantText(value, 6, '.'));
    const qsizetype digits = text.count(QRegularExpression(QStringLiteral("[0-9]"))) -
                             QRegularExpression(QStringLiteral("^-?[0.]*")).match(text).captured().count(QLatin1Char('0'));
    if (digits < 6 && !text.contains(QLatin1Char('.'))) text += QLatin1Char('.');
    return text + QString(std::max<qsizetype>(0, 6 - digits), QLatin1Char('0'));
}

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
        EXPECT_EQ(Cell(line, 1), SixDigits(row.henries * 1000));
        EXPECT_EQ(Cell(line, 3), SixDigits(row.joules * 1000));
        if (row.model != models::InductanceModel::Helix) {
            EXPECT_EQ(Cell(line, 2).toStdString(), models::SignificantText(row.relativeToHelixPct, 3, '.'));
        }
    }
    EXPECT_EQ(Cell(0, 1), QStringLiteral("158.646"));
    // Six digits each, the trailing zeros kept: the column reads alike.
    EXPECT_EQ(Cell(int(models::InductanceModel::Lundin), 3), QStringLiteral("221.450"));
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

// The four models of the sheet know no wire: a wire thicker than the pitch
// refuses only the helix and Rosa, with the reason across their rows, and
// marks the wire's field without veiling the views.
TEST_F(InductanceTabTest, AWireThickerThanThePitchRefusesOnlyTheWiresModels) {
    ASSERT_TRUE(ShowAndWait());
    Type(window->inputs()->wire(), QStringLiteral("0.3"));  // the pitch is 0.2924 mm
    ASSERT_TRUE(WaitUntil([this] { return !Tab().Pending(); }));
    ASSERT_TRUE(Tab().Result().has_value());
    const std::string reason =
        models::RefusalText(models::ModelRefusal::WireThickerThanPitch, models::Language::Spanish);
    for (const models::InductanceModel model : models::kInductanceModels) {
        const int line = int(model);
        SCOPED_TRACE(models::NamesOf(model).id);
        if (model == models::InductanceModel::Helix || model == models::InductanceModel::Rosa) {
            EXPECT_EQ(Cell(line, 1).toStdString(), reason);
            EXPECT_EQ(Tab().table()->columnSpan(line, 1), 3);
        } else {
            EXPECT_NE(Cell(line, 1), QStringLiteral("—"));
            EXPECT_EQ(Cell(line, 1), SixDigits(Tab().Result()->Row(model).henries * 1000));
        }
    }
    NumberField& wire = *window->inputs()->wire();
    EXPECT_FALSE(wire.Caution().isEmpty());
    EXPECT_EQ(wire.accessibleDescription(), wire.Caution());
    EXPECT_FALSE(wire.styleSheet().isEmpty());
    // The other views keep the winding, which is still valid.
    EXPECT_EQ(window->inputs()->problem()->text(), QString());
    EXPECT_FALSE(window->viewsCover()->isVisible());
    Type(&wire, QStringLiteral("0.2"));
    EXPECT_TRUE(wire.Caution().isEmpty());
    EXPECT_TRUE(wire.styleSheet().isEmpty());
}

// The helix's integral runs under a strip with Cancelar (its bar only says
// that it runs: the integral counts no part done), and the chart marks the
// coil being computed, not the one before.
TEST_F(InductanceTabTest, TheChartMarksTheCoilBeingComputed) {
    ASSERT_TRUE(ShowAndWait());
    Type(window->inputs()->length(), QStringLiteral("30"));
    EXPECT_TRUE(Tab().Pending());
    const QString subtitle = Tab().chartView()->chart()->title();
    EXPECT_TRUE(subtitle.contains(QStringLiteral("2a/l = 0.5333"))) << subtitle.toStdString();
    EXPECT_EQ(Tab().progress()->bar()->maximum(), 0);
    ASSERT_TRUE(WaitUntil([this] { return !Tab().Pending(); }));
    EXPECT_TRUE(Tab().chartView()->chart()->title().contains(QStringLiteral("2a/l = 0.5333")));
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
    EXPECT_EQ(Cell(nagaoka, 1), SixDigits(Tab().Result()->Row(models::InductanceModel::Nagaoka).henries * 1e6));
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

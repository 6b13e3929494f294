// The helix map runs in the background: the window answers meanwhile, Cancelar
// stops it, and the window stays usable afterwards.

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "explorer/convergence_tab.h"
#include "explorer/job_progress.h"
#include "explorer_fixture.h"
#include "profile/field_map_plot.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

class HelixMapJob : public ExplorerFixture {};

TEST_F(HelixMapJob, CancelStopsItAndLeavesTheWindowUsable) {
    MapTab& tab = *window->mapTab();
    // A fine step: the map's sums would take minutes.
    Type(window->inputs()->step(), QStringLiteral("0.0005"));
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(tab.helixJob().isRunning());
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->isVisible() && tab.progress()->bar()->value() > 0; }));
    // The sheet's map stands in meanwhile, and the window answers.
    EXPECT_EQ(tab.view()->Options().model, trazemo::profile::SheetModelText());
    EXPECT_TRUE(tab.note()->text().contains(QStringLiteral("mientras")));
    Type(window->probe()->zo(), QStringLiteral("5"));
    EXPECT_EQ(window->probe()->Probe().zoCm, 5);

    QElapsedTimer stopping;
    stopping.start();
    QTest::mouseClick(tab.progress()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !tab.progress()->isVisible(); }, 10000));
    ASSERT_TRUE(WaitUntil([&] { return tab.helixJob().isFinished(); }, 10000));
    EXPECT_LT(stopping.elapsed(), 10000);
    EXPECT_TRUE(tab.helixJob().isCanceled());
    EXPECT_TRUE(tab.note()->text().contains(QStringLiteral("cancelado"))) << tab.note()->text().toStdString();
    EXPECT_EQ(tab.view()->Options().model, trazemo::profile::SheetModelText());

    // Usable: a coarse step brings the helix's map.
    Type(window->inputs()->step(), QStringLiteral("0.5"));
    ASSERT_TRUE(WaitUntil([&] { return tab.view()->Options().model == trazemo::profile::HelixModelText(0.5); }));
    EXPECT_TRUE(tab.view()->Map()->Complete());
    EXPECT_TRUE(tab.note()->text().isEmpty());
    EXPECT_FALSE(tab.progress()->isVisible());
}

TEST_F(HelixMapJob, AnInputChangeCancelsTheStaleMap) {
    MapTab& tab = *window->mapTab();
    Type(window->inputs()->step(), QStringLiteral("0.0005"));
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(tab.helixJob().isRunning());
    const QFuture<trazemo::profile::FieldMap> stale = tab.helixJob().future();
    Type(window->inputs()->step(), QStringLiteral("0.4"));
    EXPECT_TRUE(stale.isCanceled());
    ASSERT_TRUE(WaitUntil([&] { return tab.view()->Options().model == trazemo::profile::HelixModelText(0.4); }));
    EXPECT_EQ(tab.view()->Map()->winding.radiusCm, 8);
}

// The convergence's sums stop in the middle of a sum, not only between them.
TEST_F(HelixMapJob, TheConvergenceIsCancelledToo) {
    Type(window->inputs()->step(), QStringLiteral("0.0002"));  // its finest sums take seconds
    window->tabs()->setCurrentWidget(window->convergenceTab());
    ConvergenceTab& tab = *window->convergenceTab();
    ASSERT_TRUE(tab.job().isRunning());
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->isVisible(); }));
    QElapsedTimer stopping;
    stopping.start();
    QTest::mouseClick(tab.progress()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !tab.progress()->isVisible(); }, 10000));
    EXPECT_LT(stopping.elapsed(), 5000);
    EXPECT_TRUE(tab.job().isCanceled());
    EXPECT_FALSE(tab.Result().has_value());
    QString error;
    EXPECT_FALSE(window->ExportDataTo(QStringLiteral("/nonexistent/never.csv"), error));
}

TEST_F(HelixMapJob, ClosingTheWindowMidwayReturnsPromptly) {
    Type(window->inputs()->step(), QStringLiteral("0.0005"));
    window->mapTab()->model()->setCurrentIndex(1);
    ASSERT_TRUE(window->mapTab()->helixJob().isRunning());
    QElapsedTimer closing;
    closing.start();
    window.reset();
    EXPECT_LT(closing.elapsed(), 10000);
}

}  // namespace

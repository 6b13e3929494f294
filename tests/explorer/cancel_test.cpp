// The helix map runs in the background: the window answers meanwhile, Cancelar
// stops it, and the window stays usable afterwards.

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "explorer/convergence_tab.h"
#include "explorer/job_progress.h"
#include "explorer_fixture.h"
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "explorer/profile_tab.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;

class HelixMapJob : public ExplorerFixture {};

bool ShowsSheet(MapTab& tab) { return tab.view()->Map() && tab.view()->Map()->model == trazemo::models::Model::Sheet; }

bool ShowsHelixAt(MapTab& tab, double step) {
    const auto& map = tab.view()->Map();
    return map && map->model == trazemo::models::Model::Helix && map->helixStep == step;
}

TEST_F(HelixMapJob, CancelStopsItAndLeavesTheWindowUsable) {
    MapTab& tab = *window->mapTab();
    // A fine step: the map's sums would take minutes.
    Type(window->inputs()->step(), QStringLiteral("0.0005"));
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(tab.helixJob().isRunning());
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->isVisible() && tab.progress()->bar()->value() > 0; }));
    // The sheet's map stands in meanwhile, and the window answers.
    EXPECT_TRUE(ShowsSheet(tab));
    EXPECT_TRUE(tab.note()->text().contains(QStringLiteral("mientras")));
    Type(window->probe()->zo(), QStringLiteral("5"));
    EXPECT_EQ(window->probe()->Probe().zCm, 5);

    QElapsedTimer stopping;
    stopping.start();
    QTest::mouseClick(tab.progress()->cancelButton(), Qt::LeftButton);
    // The strip stays, saying so, with Recalcular instead of the bar.
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->recalculateButton()->isVisible(); }, 10000));
    EXPECT_FALSE(tab.progress()->bar()->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return tab.helixJob().isFinished(); }, 10000));
    EXPECT_LT(stopping.elapsed(), 10000);
    EXPECT_TRUE(tab.helixJob().isCanceled());
    EXPECT_TRUE(tab.note()->text().contains(QStringLiteral("cancelado"))) << tab.note()->text().toStdString();
    EXPECT_TRUE(ShowsSheet(tab));

    // Usable: a coarse step brings the helix's map.
    Type(window->inputs()->step(), QStringLiteral("0.5"));
    ASSERT_TRUE(WaitUntil([&] { return ShowsHelixAt(tab, 0.5); }));
    EXPECT_TRUE(tab.view()->Map()->Complete());
    EXPECT_TRUE(tab.note()->text().isEmpty());
    EXPECT_FALSE(tab.progress()->isVisible());
}

TEST_F(HelixMapJob, AnInputChangeCancelsTheStaleMap) {
    MapTab& tab = *window->mapTab();
    Type(window->inputs()->step(), QStringLiteral("0.0005"));
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(tab.helixJob().isRunning());
    const QFuture<trazemo::models::Outcome<trazemo::models::FieldMap>> stale = tab.helixJob().future();
    Type(window->inputs()->step(), QStringLiteral("0.4"));
    EXPECT_TRUE(stale.isCanceled());
    ASSERT_TRUE(WaitUntil([&] { return ShowsHelixAt(tab, 0.4); }));
    EXPECT_EQ(tab.view()->Map()->typedWinding.value().radiusCm, 8);
}

// The helix's job, left running while the sheet is shown, is cancelled by an
// input change; picking the helix again at once starts the new inputs' map,
// even while the cancelled job is still winding down.
TEST_F(HelixMapJob, PickingTheHelixRightAfterAnInputChangeStartsItsMap) {
    MapTab& tab = *window->mapTab();
    Type(window->inputs()->step(), QStringLiteral("0.0005"));
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(tab.helixJob().isRunning());
    tab.model()->setCurrentIndex(0);
    Type(window->inputs()->step(), QStringLiteral("0.0004"));
    tab.model()->setCurrentIndex(1);
    EXPECT_TRUE(tab.helixJob().isRunning());
    EXPECT_FALSE(tab.helixJob().isCanceled());
    EXPECT_TRUE(tab.note()->text().contains(QStringLiteral("mientras"))) << tab.note()->text().toStdString();
    tab.progress()->cancelButton()->click();
}

// Picking the sheet again stops the helix's sums at once: nobody looks at
// them, and quick changes of the model leave no job running behind the sheet.
TEST_F(HelixMapJob, ChoosingTheSheetStopsTheHelixsSums) {
    MapTab& tab = *window->mapTab();
    Type(window->inputs()->step(), QStringLiteral("0.0005"));
    for (int i = 0; i < 3; ++i) {
        tab.model()->setCurrentIndex(1);
        tab.model()->setCurrentIndex(0);
    }
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(tab.helixJob().isRunning());
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->isVisible(); }));
    const QFuture<trazemo::models::Outcome<trazemo::models::FieldMap>> job = tab.helixJob().future();
    tab.model()->setCurrentIndex(0);
    EXPECT_TRUE(job.isCanceled());
    EXPECT_FALSE(tab.progress()->isVisible());
    QElapsedTimer stopping;
    stopping.start();
    ASSERT_TRUE(WaitUntil([&] { return tab.helixJob().isFinished(); }, 10000));
    EXPECT_LT(stopping.elapsed(), 5000);
    EXPECT_TRUE(ShowsSheet(tab));
    EXPECT_TRUE(tab.note()->text().isEmpty()) << tab.note()->text().toStdString();
    // Chosen again, the helix's sums start again.
    tab.model()->setCurrentIndex(1);
    EXPECT_TRUE(tab.helixJob().isRunning());
    tab.progress()->cancelButton()->click();
}

// The progress strip's room is kept while it is hidden: the map does not
// shrink when a job starts, nor grow when it ends.
TEST_F(HelixMapJob, TheMapKeepsItsSizeWhileTheJobRuns) {
    MapTab& tab = *window->mapTab();
    Type(window->inputs()->step(), QStringLiteral("0.0005"));
    QApplication::processEvents();
    const QSize before = tab.view()->size();
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->isVisible(); }));
    QApplication::processEvents();
    EXPECT_EQ(tab.view()->size(), before);
    EXPECT_FALSE(tab.note()->text().isEmpty());
    // Cancelled, the strip stays over the map's foot with Recalcular.
    tab.progress()->cancelButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return tab.helixJob().isFinished(); }, 10000));
    QApplication::processEvents();
    EXPECT_EQ(tab.view()->size(), before);
    EXPECT_TRUE(tab.progress()->recalculateButton()->isVisible());
}

// The profile's helix sums stop in the middle of a sum: at 10⁸ samples a
// point each sum takes long.
TEST_F(HelixMapJob, TheProfileIsCancelledToo) {
    Type(window->inputs()->step(), QStringLiteral("0.00013"));
    window->tabs()->setCurrentWidget(window->profileTab());
    ProfileTab& tab = *window->profileTab();
    ASSERT_TRUE(tab.helixJob().isRunning());
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->isVisible(); }));
    QTest::mouseClick(tab.progress()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return tab.helixJob().isFinished(); }, 10000));
    EXPECT_TRUE(tab.helixJob().isCanceled());
    EXPECT_FALSE(tab.LineRequest().models.helix);  // the sheet's and the formula's curves stay
}

// The convergence's sums stop in the middle of a sum, not only between them.
TEST_F(HelixMapJob, TheConvergenceIsCancelledToo) {
    // First a quick sweep, whose chart must not stand for the next inputs.
    Type(window->inputs()->step(), QStringLiteral("0.5"));
    window->tabs()->setCurrentWidget(window->convergenceTab());
    ConvergenceTab& tab = *window->convergenceTab();
    ASSERT_TRUE(WaitUntil([&] { return tab.Result().has_value(); }));
    ASSERT_FALSE(tab.chartView()->chart()->series().isEmpty());
    Type(window->inputs()->step(), QStringLiteral("0.0002"));  // its finest sums take seconds
    ASSERT_TRUE(tab.job().isRunning());
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->isVisible(); }));
    QElapsedTimer stopping;
    stopping.start();
    QTest::mouseClick(tab.progress()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->recalculateButton()->isVisible(); }, 10000));
    EXPECT_LT(stopping.elapsed(), 5000);
    EXPECT_TRUE(tab.job().isCanceled());
    EXPECT_FALSE(tab.Result().has_value());
    EXPECT_TRUE(tab.chartView()->chart()->series().isEmpty());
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

namespace {

// After Cancelar a view says so and Recalcular starts it again: the profile's
// helix curves come back, the convergence's chart comes.
TEST_F(HelixMapJob, RecalcularStartsACancelledViewAgain) {
    Type(window->inputs()->step(), QStringLiteral("0.002"));
    window->tabs()->setCurrentWidget(window->profileTab());
    ProfileTab& profile = *window->profileTab();
    ASSERT_TRUE(profile.helixJob().isRunning());
    profile.progress()->cancelButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return profile.progress()->recalculateButton()->isVisible(); }, 10000));
    EXPECT_TRUE(profile.progress()->note()->isVisible());
    EXPECT_TRUE(profile.progress()->note()->text().contains(QStringLiteral("Recalcular")));
    EXPECT_FALSE(profile.LineRequest().models.helix);
    profile.progress()->recalculateButton()->click();
    EXPECT_TRUE(profile.helixJob().isRunning());
    EXPECT_FALSE(profile.progress()->recalculateButton()->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return profile.LineRequest().models.helix; }));
    EXPECT_FALSE(profile.progress()->isVisible());

    window->tabs()->setCurrentWidget(window->convergenceTab());
    ConvergenceTab& convergence = *window->convergenceTab();
    ASSERT_TRUE(convergence.job().isRunning());
    convergence.progress()->cancelButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return convergence.progress()->recalculateButton()->isVisible(); }, 10000));
    convergence.progress()->recalculateButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return convergence.Result().has_value(); }));
    EXPECT_FALSE(convergence.chartView()->chart()->series().isEmpty());
}

// The map's helix too: Recalcular after Cancelar brings its map.
TEST_F(HelixMapJob, RecalcularBringsTheHelixMap) {
    MapTab& tab = *window->mapTab();
    Type(window->inputs()->step(), QStringLiteral("0.3"));
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(tab.helixJob().isRunning());
    tab.progress()->cancelButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->recalculateButton()->isVisible(); }, 10000));
    tab.progress()->recalculateButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return ShowsHelixAt(tab, 0.3); }));
}

// With nothing to export the window says so at once, without asking for a name.
TEST_F(HelixMapJob, ExportingACancelledConvergenceIsRefusedBeforeAsking) {
    Type(window->inputs()->step(), QStringLiteral("0.0002"));
    window->tabs()->setCurrentWidget(window->convergenceTab());
    ConvergenceTab& tab = *window->convergenceTab();
    ASSERT_TRUE(tab.job().isRunning());
    tab.progress()->cancelButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return tab.job().isFinished(); }, 10000));
    QString shown;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }, 10000));
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
        qobject_cast<QDialog*>(modal)->reject();
    });
    QPushButton* button = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Exportar imagen…")) button = b;
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(shown.contains(QStringLiteral("Recalcular"))) << shown.toStdString();
}

}  // namespace

namespace {

// The strip under the map keeps its room: the map does not shrink as the
// helix's progress shows, nor grow when it goes.
TEST_F(HelixMapJob, TheMapKeepsItsSizeAsTheProgressComesAndGoes) {
    MapTab& tab = *window->mapTab();
    QApplication::processEvents();
    const QSize before = tab.view()->size();
    Type(window->inputs()->step(), QStringLiteral("0.0005"));
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->isVisible(); }));
    QApplication::processEvents();
    EXPECT_EQ(tab.view()->size(), before);
    tab.progress()->cancelButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return tab.progress()->recalculateButton()->isVisible(); }, 10000));
    QApplication::processEvents();
    EXPECT_EQ(tab.view()->size(), before);
}

// Once the helix's sums are done its map still has to be drawn, field lines
// and all, which takes a while of its own: the strip says so, instead of
// standing at 100 %, until the picture is drawn.
TEST_F(ExplorerFixture, TheHelixMapsDrawingHasItsOwnState) {
    MapTab& tab = *window->mapTab();
    tab.model()->setCurrentIndex(1);
    ASSERT_TRUE(tab.helixJob().isRunning());
    bool sayingDrawing = false, cancellable = true, finished = false;
    QObject::connect(&tab.helixJob(), &QFutureWatcherBase::finished, window.get(), [&] {
        sayingDrawing = tab.progress()->isVisibleTo(&tab) &&
                        tab.progress()->findChild<QLabel*>()->text().startsWith(QStringLiteral("Dibujando"));
        cancellable = tab.progress()->cancelButton()->isVisibleTo(tab.progress());
        finished = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
    EXPECT_TRUE(sayingDrawing);
    EXPECT_FALSE(cancellable);
    ASSERT_TRUE(WaitUntil([&] { return !tab.progress()->isVisibleTo(&tab); }, 20000));
    EXPECT_EQ(tab.view()->Map()->model, trazemo::models::Model::Helix);
}

}  // namespace

// Zoom and pan on the map: the wheel about the pointer, a drag, the keys and
// "Ver todo"; the grids computed again for the region shown, the helix's too.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "explorer/map_region.h"
#include "explorer_fixture.h"
#include "plot/map_layout.h"

namespace {

using namespace trazemo::explorer;
using trazemo::explorer_test::ExplorerFixture;
using trazemo::explorer_test::WaitUntil;
using trazemo::models::PointSet;
using trazemo::plot::MapRegion;

class MapZoom : public ExplorerFixture {
protected:
    MapTab& Tab() const { return *window->mapTab(); }
    MapView& View() const { return *window->mapTab()->view(); }

    void Wheel(QPointF pixel, int notches) {
        QWheelEvent event(pixel, View().mapToGlobal(pixel), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &event);
    }

    double Scale() const {
        return trazemo::plot::FieldMapLayout(Tab().Region(), View().size(), '.').pixelsPerCm;
    }

    static double Step(const trazemo::models::Axis& axis) { return (axis.to - axis.from) / (axis.count - 1); }

    // The grid covers the region shown, by no more than a step on each side.
    static void ExpectCovers(const PointSet& grid, const MapRegion& region) {
        const double h = Step(grid.ro);
        EXPECT_LE(grid.ro.from, region.rFrom + 1e-9 * h);
        EXPECT_GE(grid.ro.to, region.rTo - 1e-9 * h);
        EXPECT_GT(grid.ro.from, region.rFrom - h * 1.001);
        EXPECT_LT(grid.ro.to, region.rTo + h * 1.001);
        EXPECT_LE(grid.zo.from, region.zFrom + 1e-9 * h);
        EXPECT_GE(grid.zo.to, region.zTo - 1e-9 * h);
    }
};

TEST_F(MapZoom, TheWheelZoomsAboutThePointerAndTheGridFollows) {
    const PointSet before = View().Map()->grid;
    const double perCm = Scale();
    const QPointF pixel = View().PixelOf({.rhoCm = -6, .zCm = 20});
    const std::optional<PlanePoint> under = View().PointAt(pixel);
    ASSERT_TRUE(under.has_value());
    Wheel(pixel, 3);
    const MapRegion zoomed = Tab().Region();
    EXPECT_FALSE(Tab().ShowsWhole());
    EXPECT_NEAR(Scale(), perCm * std::pow(1.25, 3), 1e-6 * perCm);
    // The point under the pointer stays under it, within a pixel or two
    // (the labels of the new ticks may move the map's edge).
    const std::optional<PlanePoint> still = View().PointAt(pixel);
    ASSERT_TRUE(still.has_value());
    EXPECT_NEAR(still->rhoCm, under->rhoCm, 2.5 / Scale());
    EXPECT_NEAR(still->zCm, under->zCm, 2.5 / Scale());
    // The sheet's grid is computed again for the region: the region alone,
    // with as many points along its longer side.
    const PointSet after = View().Map()->grid;
    ExpectCovers(after, zoomed);
    EXPECT_LT(after.zo.to - after.zo.from, (before.zo.to - before.zo.from) / 1.5);
    EXPECT_GE(std::max(after.ro.count, after.zo.count), 120);
    EXPECT_LE(std::max(after.ro.count, after.zo.count), 275);
    // And zooming out again brings the scale back.
    Wheel(pixel, -3);
    EXPECT_NEAR(Scale(), perCm, 1e-6 * perCm);
}

TEST_F(MapZoom, ADragPansAndAClickStillFixesTheProbe) {
    const QPointF from = View().PixelOf({.rhoCm = 0, .zCm = 0});
    const double perCm = trazemo::plot::FieldMapLayout(Tab().Region(), View().size()).pixelsPerCm;
    Wheel(from, 4);  // zoomed in, so that the centre may move
    const MapRegion zoomed = Tab().Region();
    const PlanePoint probe = window->probe()->Probe();
    QTest::mousePress(&View(), Qt::LeftButton, {}, from.toPoint());
    QTest::mouseMove(&View(), (from + QPointF(30, 0)).toPoint());
    QTest::mouseMove(&View(), (from + QPointF(60, 20)).toPoint());
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, (from + QPointF(60, 20)).toPoint());
    const double zoomedPerCm = perCm * std::pow(1.25, 4);
    // Dragged right and down: the region moves left and up.
    EXPECT_NEAR(Tab().Region().rFrom, zoomed.rFrom - 60 / zoomedPerCm, 1e-6);
    EXPECT_NEAR(Tab().Region().zFrom, zoomed.zFrom + 20 / zoomedPerCm, 1e-6);
    EXPECT_EQ(window->probe()->Probe().zCm, probe.zCm);  // a drag is no click
    EXPECT_EQ(window->probe()->Probe().rhoCm, probe.rhoCm);
    ExpectCovers(View().Map()->grid, Tab().Region());
}

TEST_F(MapZoom, TheKeysZoomPanAndShowTheWholeAgain) {
    const MapRegion whole = Tab().Region();
    const double perCm = Scale();
    View().setFocus();
    QTest::keyClick(&View(), Qt::Key_Plus);
    EXPECT_NEAR(Scale(), perCm * 1.5, 1e-6 * perCm);
    const MapRegion zoomed = Tab().Region();
    QTest::keyClick(&View(), Qt::Key_Right, Qt::ControlModifier);
    // A fifth of the width to the right, its centre kept within the whole region.
    const double centre = std::min((zoomed.rFrom + zoomed.rTo) / 2 + 0.2 * zoomed.Width(), whole.rTo);
    EXPECT_NEAR((Tab().Region().rFrom + Tab().Region().rTo) / 2, centre, 1e-9 * whole.Width());
    EXPECT_GT(Tab().Region().rFrom, zoomed.rFrom);
    QTest::keyClick(&View(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_NEAR(Tab().Region().zFrom, zoomed.zFrom + 0.2 * zoomed.Height(), 1e-9 * whole.Height());
    QTest::keyClick(&View(), Qt::Key_Minus);
    EXPECT_NEAR(Scale(), perCm, 1e-6 * perCm);
    // The arrows alone still move the cursor, which Enter makes the probe.
    QTest::keyClick(&View(), Qt::Key_Right);
    QTest::keyClick(&View(), Qt::Key_Return);
    const std::optional<PlanePoint> cursor = View().CursorPoint();
    ASSERT_TRUE(cursor.has_value());
    EXPECT_NEAR(window->probe()->Probe().rhoCm, cursor->rhoCm, 0.005 + 1e-12);
    QTest::keyClick(&View(), Qt::Key_Home);
    EXPECT_EQ(Tab().Region(), whole);
    EXPECT_TRUE(Tab().ShowsWhole());
    EXPECT_TRUE(Tab().note()->text().isEmpty());
    // "Ver todo" as a button.
    QTest::keyClick(&View(), Qt::Key_Plus);
    EXPECT_FALSE(Tab().ShowsWhole());
    EXPECT_TRUE(Tab().note()->text().contains(QStringLiteral("Región mostrada"))) << Tab().note()->text().toStdString();
    QTest::mouseClick(Tab().showAll(), Qt::LeftButton);
    EXPECT_EQ(Tab().Region(), whole);
    EXPECT_EQ(View().Map()->grid.ro.from, MapGridFor(View().Map()->typedWinding.value(), kSheetPointsAlongLonger).ro.from);
}

// The zoom stays within bounds: no further in than a step of a hundredth of
// a cm, no further out than four times the whole region.
TEST_F(MapZoom, TheRegionStaysSane) {
    const MapRegion whole = Tab().Region();
    const QPointF centre = View().PixelOf({.rhoCm = 0, .zCm = 0});
    for (int i = 0; i < 40; ++i) Wheel(centre, 5);
    const double smallest = kFinestStepCm * (kSheetPointsAlongLonger - 1);
    EXPECT_NEAR(std::max(Tab().Region().Width(), Tab().Region().Height()), smallest, 1e-9);
    EXPECT_GE(Step(View().Map()->grid.zo), kFinestStepCm * (1 - 1e-12));
    for (int i = 0; i < 80; ++i) Wheel(View().rect().center(), -5);
    EXPECT_NEAR(std::max(Tab().Region().Width(), Tab().Region().Height()),
                kMostZoomOut * std::max(whole.Width(), whole.Height()), 1e-9 * whole.Height());
    // Panned far away, the centre stays within the whole region.
    View().setFocus();
    for (int i = 0; i < 50; ++i) QTest::keyClick(&View(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NEAR((Tab().Region().rFrom + Tab().Region().rTo) / 2, whole.rTo, 1e-9 * whole.Width());
}

// A long coil's thin inside, zoomed to, has columns of its own: of the helix
// too, whose grid follows the zoom.
TEST_F(MapZoom, ALongCoilsInsideIsSampledWhenZoomedAndTheHelixFollows) {
    Type(window->inputs()->length(), QStringLiteral("500"));
    Type(window->inputs()->radius(), QStringLiteral("4.5"));
    Type(window->inputs()->step(), QStringLiteral("0.5"));
    auto columnsInside = [](const PointSet& grid) {
        int inside = 0;
        for (int c = 0; c < grid.Columns(); ++c) inside += std::abs(grid.ro.Value(c)) < 4.5;
        return inside;
    };
    EXPECT_LE(columnsInside(View().Map()->grid), 5);
    Wheel(View().PixelOf({.rhoCm = 0, .zCm = 0}), 14);  // ×22
    const PointSet sheet = View().Map()->grid;
    EXPECT_GE(columnsInside(sheet), 20);
    Tab().model()->setCurrentIndex(1);
    ASSERT_TRUE(WaitUntil([&] { return View().Map()->model == trazemo::models::Model::Helix; }, 120000));
    const PointSet helix = View().Map()->grid;
    ExpectCovers(helix, Tab().Region());
    EXPECT_GE(columnsInside(helix), 10);
    // Zoomed again, the helix's map is summed again for the new region.
    Wheel(View().PixelOf({.rhoCm = 0, .zCm = 0}), -2);
    EXPECT_TRUE(Tab().helixJob().isRunning() || View().Map()->model == trazemo::models::Model::Sheet);
    ASSERT_TRUE(WaitUntil([&] { return View().Map()->model == trazemo::models::Model::Helix; }, 120000));
    ExpectCovers(View().Map()->grid, Tab().Region());
}

// The colour scale: the map's colours change, the choice is the option drawn with.
TEST_F(MapZoom, TheLogarithmicScaleRecoloursTheMap) {
    const QImage before = View().grab().toImage();
    Tab().scale()->setCurrentIndex(1);
    EXPECT_TRUE(View().Options().logarithmic);
    EXPECT_NE(View().grab().toImage(), before);
    Tab().scale()->setCurrentIndex(0);
    EXPECT_FALSE(View().Options().logarithmic);
    EXPECT_EQ(View().grab().toImage(), before);
}

// Closer shows less in both directions, wherever the map's box leaves room
// beside it (the map is drawn at equal scale in R and Z).
TEST_F(MapZoom, ZoomingInShowsLessInBothDirections) {
    for (const QSize size : {QSize(1180, 760), QSize(849, 617)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        Tab().showAll()->click();
        QApplication::processEvents();
        const MapRegion before = Tab().Region();
        Wheel(View().PixelOf({0, 0}), 3);
        const MapRegion after = Tab().Region();
        EXPECT_LT(after.Width(), before.Width());
        EXPECT_LT(after.Height(), before.Height());
        EXPECT_GE(after.rFrom, before.rFrom);
        EXPECT_LE(after.rTo, before.rTo);
    }
}

// The keyboard's cursor shows as soon as the map has the focus: + and − zoom about it.
TEST_F(MapZoom, TheCursorShowsWhileTheMapHasTheFocus) {
    EXPECT_FALSE(View().CursorPoint().has_value());
    View().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(View().CursorPoint().has_value());
    QTest::keyClick(&View(), Qt::Key_Plus);
    EXPECT_TRUE(View().CursorPoint().has_value());
    for (int i = 0; i < 4; ++i) QTest::keyClick(&View(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(View().CursorPoint().has_value()) << "the cursor left the region and vanished";
}

}  // namespace

// The schematic drawn once after start, read back pixel by pixel.
#include <QTest>
#include <set>

#include "tests/support/expected_messages.h"
#include "tests/support/form_fixture.h"
#include "ui/toolkit/timage.h"
#include "ui/toolkit/tshape.h"
#include "ui/toolkit/ttimer.h"

using trazemo::CalcState;

namespace {

bool IsBlack(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); }

// The black pixels of one row (or column) of the picture, between two bounds.
std::set<int> BlackInRow(const QImage& image, int y, int fromX, int toX) {
    std::set<int> xs;
    for (int x = fromX; x <= toX; ++x)
        if (IsBlack(image, x, y)) xs.insert(x);
    return xs;
}

std::set<int> BlackRowsInColumns(const QImage& image, int fromX, int toX, int fromY, int toY) {
    std::set<int> ys;
    for (int y = fromY; y <= toY; ++y)
        for (int x = fromX; x <= toX; ++x)
            if (IsBlack(image, x, y)) ys.insert(y);
    return ys;
}

std::set<int> Range(int from, int to) {
    std::set<int> values;
    for (int v = from; v <= to; ++v) values.insert(v);
    return values;
}

}  // namespace

class SchematicTest : public FormTest {
protected:
    // Waits for the start-up drawing, as the user does.
    void WaitForDrawing() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Image1->HasPicture(); }, 5000));
    }
    const QImage& Picture() const { return form->Image1->Picture(); }
};

TEST_F(SchematicTest, TheTimerDrawsOnceShortlyAfterStartAndStops) {
    EXPECT_FALSE(form->Image1->HasPicture());
    EXPECT_EQ(form->Shape1->pos(), QPoint(432, 184));
    WaitForDrawing();
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(Picture().size(), QSize(273, 305));
    // Later changes of the winding do not redraw the picture.
    const QImage drawn = Picture().copy();
    form->Eradio->SetText("2");
    form->Elongitud->SetText("10");
    QTest::qWait(100);
    EXPECT_EQ(Picture(), drawn);
}

TEST_F(SchematicTest, AxesArrowheadsAndEndsOfTheWinding) {
    WaitForDrawing();
    const QImage& p = Picture();
    // The axes cross at (136, 159): ties round to even, 136.5 to 136.
    EXPECT_EQ(BlackRowsInColumns(p, 136, 136, 0, 304), Range(0, 304));
    EXPECT_EQ(BlackInRow(p, 159, 0, 272), Range(0, 272));
    EXPECT_TRUE(BlackInRow(p, 160, 0, 272).size() < 20) << "the R axis is one pixel high";
    // The top arrowhead reaches x = 142 and x = 130, its ends left out.
    EXPECT_EQ(BlackInRow(p, 5, 0, 272), (std::set<int>{131, 136, 141}));
    EXPECT_EQ(BlackInRow(p, 6, 0, 272), (std::set<int>{136}));
    // The bottom one, from (136, 305) up to x = 142 and 130 at y = 299.
    EXPECT_EQ(BlackInRow(p, 300, 0, 272), (std::set<int>{131, 136, 141}));
    // The right one, from (273, 159) to y = 153 and y = 165 at x = 267.
    EXPECT_TRUE(IsBlack(p, 268, 154) && IsBlack(p, 268, 164) && !IsBlack(p, 267, 153));
    // The left one, from (0, 159) to (6, 153) and (6, 165).
    EXPECT_TRUE(IsBlack(p, 5, 154) && IsBlack(p, 5, 164) && !IsBlack(p, 6, 153));
    // The winding's ends run from x = 109 up to, not including, x = 164.
    EXPECT_EQ(BlackInRow(p, 87, 100, 172), Range(109, 163));
    EXPECT_EQ(BlackInRow(p, 233, 100, 172), (Range(109, 163)));
}

TEST_F(SchematicTest, WireSymbolsInTwoColumnsOfTen) {
    WaitForDrawing();
    const QImage& p = Picture();
    // Left of the end lines' start (x < 109) only the left column's circles
    // are drawn: the top one is in rows 88 to 95 (its rectangle 88-96), ten in all.
    EXPECT_EQ(BlackRowsInColumns(p, 105, 108, 80, 100), Range(88, 95));
    int circles = 0;  // runs of black down column 105, the R axis left aside
    for (int y = 1; y < 305; ++y) circles += y != 159 && IsBlack(p, 105, y) && !IsBlack(p, 105, y - 1);
    EXPECT_EQ(circles, 10);
    // Right column: a cross in each circle; left column: a dot in each.
    // The top right circle's centre is (163.8, 91.5): its cross meets at (164, 92).
    EXPECT_TRUE(IsBlack(p, 164, 92) && IsBlack(p, 162, 90) && IsBlack(p, 165, 93) && IsBlack(p, 162, 94) &&
                IsBlack(p, 165, 91));
    EXPECT_EQ(p.pixelColor(166, 92), QColor(Qt::white));
    // The top left circle's centre is (109.2, 91.5): its dot, in (108, 90)-(110, 92)
    // with 90.5 rounded to even, covers (108..109, 90..91).
    EXPECT_TRUE(IsBlack(p, 108, 90) && IsBlack(p, 109, 91));
    EXPECT_EQ(p.pixelColor(108, 92), QColor(Qt::white));
    EXPECT_EQ(p.pixelColor(111, 92), QColor(Qt::white));
    EXPECT_EQ(p.pixelColor(107, 92), QColor(Qt::white));
}

TEST_F(SchematicTest, AnotherRadiusAndLengthDrawTheSamePixels) {
    WaitForDrawing();
    const QImage defaults = Picture().copy();

    form = std::make_unique<trazemo::TForm1>('.');
    form->Timer1->SetEnabled(false);
    form->Eradio->SetText("5");
    form->Elongitud->SetText("30");
    form->DrawSchematic();
    EXPECT_EQ(Picture(), defaults);
}

TEST_F(SchematicTest, TheMarkerLandsOnTheCrossingOfTheAxes) {
    WaitForDrawing();
    EXPECT_EQ(form->Shape1->pos(), QPoint(438, 179));
    EXPECT_TRUE(form->Shape1->isVisible());
    EXPECT_FALSE(form->Lerrorpunto->isVisible());
    // On screen: the marker's red circle centres on the axes' crossing,
    // (136, 159) in the picture, (440, 183) in the window.
    const QImage client = form->Client->grab().toImage();
    EXPECT_EQ(client.pixelColor(440, 183), QColor(Qt::red));
    EXPECT_EQ(client.pixelColor(438, 183), QColor(Qt::black));
    EXPECT_EQ(client.pixelColor(440, 181), QColor(Qt::black));
    EXPECT_EQ(client.pixelColor(442, 184), QColor(Qt::black));
    EXPECT_EQ(client.pixelColor(440, 187), QColor(Qt::black)) << "the Z axis below the marker";
    EXPECT_EQ(client.pixelColor(441, 187), QColor(Qt::white));
}

TEST_F(SchematicTest, ZoAlreadyReadingZeroTriggersNothing) {
    // The drawing reads Zo without the half-length shift and, with Zo already
    // "0", leaves it so: no change handler shifts it.
    WaitForDrawing();
    EXPECT_EQ(CalcState.z0, 0);
    EXPECT_EQ(CalcState.W, 273);
    EXPECT_EQ(CalcState.H, 305);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(SchematicTest, ADrawingThatCannotBeMadeIsReportedOnceAndNotRetried) {
    // Only reachable if the winding's length is 0 when the timer fires.
    form = std::make_unique<trazemo::TForm1>('.');
    form->Elongitud->SetText("0");
    messages.boxes.clear();
    QTest::qWait(200);  // several timer intervals
    EXPECT_EQ(messages.Texts(), std::vector<QString>{trazemo::expected::kDivisionByZeroBox});
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Image1->HasPicture());
}

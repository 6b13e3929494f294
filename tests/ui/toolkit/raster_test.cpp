// The rasteriser of lines and ellipses: which pixels each figure covers.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/raster.h"
#include "ui/toolkit/tcanvas.h"

using trazemo::toolkit::RasterEllipse;
using trazemo::toolkit::RasterLine;
using trazemo::toolkit::RasterSize;

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels LinePixels(int x1, int y1, int x2, int y2, RasterSize size = {100, 100}) {
    Pixels pixels;
    RasterLine(x1, y1, x2, y2, size, [&](int x, int y) { pixels.insert({x, y}); });
    return pixels;
}

// An ellipse drawn as text: '#' outline, 'o' interior, '.' untouched.
std::vector<std::string> EllipseArt(int x1, int y1, int x2, int y2, int width, int height) {
    std::vector<std::string> art(height, std::string(width, '.'));
    RasterEllipse(
        x1, y1, x2, y2, {width, height}, [&](int x, int y) { art[y][x] = '#'; },
        [&](int x, int y) { art[y][x] = 'o'; });
    return art;
}

}  // namespace

TEST(Raster, ALineCoversItsFirstPointButNotItsSecond) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        Pixels expected;
    };
    const Case cases[] = {
        {"horizontal", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"vertical, upward", 4, 5, 4, 2, {{4, 5}, {4, 4}, {4, 3}}},
        {"diagonal", 10, 0, 13, 3, {{10, 0}, {11, 1}, {12, 2}}},
        {"diagonal, down-left", 10, 0, 7, 3, {{10, 0}, {9, 1}, {8, 2}}},
        {"shallow: the minor coordinate rounds, halves toward the start",
         0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"shallow, reversed", 4, 2, 0, 0, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}}},
        {"to its own start", 5, 5, 5, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinePixels(c.x1, c.y1, c.x2, c.y2), c.expected);
    }
}

TEST(Raster, OnlyPixelsOnTheRasterAreVisitedHoweverFarALineReaches) {
    // From far outside to far outside, crossing the raster: only the part on
    // it, and at once rather than after four billion steps.
    const Pixels pixels = LinePixels(-2147483647, 3, 2147483647, 3, {10, 10});
    Pixels row;
    for (int x = 0; x < 10; ++x) row.insert({x, 3});
    EXPECT_EQ(pixels, row);
    EXPECT_TRUE(LinePixels(-2147483647, -5, 2147483647, -5, {10, 10}).empty());
    // A steep line far to the side of the raster.
    EXPECT_TRUE(LinePixels(-50, -2147483647, -40, 2147483647, {10, 10}).empty());
}

TEST(Raster, EllipsesOfTheSchematicAndTheMarker) {
    // The wire's circle: an 8 x 8 rectangle, right and bottom edges excluded.
    EXPECT_EQ(EllipseArt(1, 1, 9, 9, 10, 10), (std::vector<std::string>{
                                                  "..........",
                                                  "...####...",
                                                  "..#oooo#..",
                                                  ".#oooooo#.",
                                                  ".#oooooo#.",
                                                  ".#oooooo#.",
                                                  ".#oooooo#.",
                                                  "..#oooo#..",
                                                  "...####...",
                                                  "..........",
                                              }));
    // The marker's circle in (0, 2)-(5, 7) of its 5 x 9 box.
    EXPECT_EQ(EllipseArt(0, 2, 5, 7, 5, 9), (std::vector<std::string>{
                                                ".....",
                                                ".....",
                                                ".###.",
                                                "#ooo#",
                                                "#ooo#",
                                                "#ooo#",
                                                ".###.",
                                                ".....",
                                                ".....",
                                            }));
    // The dot: a 2 x 2 rectangle is all outline.
    EXPECT_EQ(EllipseArt(1, 1, 3, 3, 4, 4), (std::vector<std::string>{"....", ".##.", ".##.", "...."}));
}

TEST(Raster, EllipseCornersInAnyOrderAndEmptyRectangles) {
    EXPECT_EQ(EllipseArt(9, 9, 1, 1, 10, 10), EllipseArt(1, 1, 9, 9, 10, 10));
    EXPECT_EQ(EllipseArt(1, 9, 9, 1, 10, 10), EllipseArt(1, 1, 9, 9, 10, 10));
    const std::vector<std::string> blank(4, "....");
    EXPECT_EQ(EllipseArt(2, 1, 2, 3, 4, 4), blank);
    EXPECT_EQ(EllipseArt(1, 2, 3, 2, 4, 4), blank);
}

TEST(Raster, AHugeEllipseIsClippedToTheRaster) {
    // Only the raster's pixels are looked at: the centre of a huge ellipse is
    // all interior, and the call returns at once.
    const std::vector<std::string> art = EllipseArt(-2147483647, -2147483647, 2147483647, 2147483647, 6, 3);
    EXPECT_EQ(art, std::vector<std::string>(3, "oooooo"));
}

TEST(Canvas, LineToDrawsFromThePenAndMovesIt) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    int changes = 0;
    trazemo::toolkit::TCanvas canvas(image, [&] { ++changes; });
    canvas.SetPenColor(Qt::blue);
    canvas.MoveTo(1, 1);
    canvas.LineTo(4, 1);
    canvas.LineTo(4, 4);  // continues from (4, 1), which the first line left out
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(3, 1), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(4, 1), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(4, 3), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::white));
    EXPECT_EQ(changes, 2);
}

TEST(Canvas, EllipseOutlinesWithThePenAndFillsWithTheBrush) {
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(Qt::gray);
    trazemo::toolkit::TCanvas canvas(image, nullptr);
    canvas.SetPenColor(Qt::black);
    canvas.SetBrushColor(Qt::red);
    canvas.Ellipse(0, 0, 5, 5);
    EXPECT_EQ(image.pixelColor(2, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::gray));
}

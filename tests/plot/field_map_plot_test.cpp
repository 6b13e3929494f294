// The field map's picture: layout at equal scale, the colours of the map and
// its bar, the wires at their pixels, the grey of missing points, the field
// lines and the uniformity outline drawn over it, its titles, numbers with
// the reader's decimal separator, and the files.
#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "compute/current_sheet.h"
#include "models/field_lines.h"
#include "models/flux_grid.h"
#include "models/field_map.h"
#include "plot/field_map_plot.h"
#include "plot/map_layout.h"
#include "plot/map_palette.h"
#include "tests/plot/map_picture.h"
#include "tests/plot/svg_text.h"

using namespace trazemo;
using namespace trazemo::models;
using namespace trazemo::plot;
using trazemo::plot::tests::FileText;
using trazemo::plot::tests::MapImage;
using trazemo::plot::tests::WriteMap;
using trazemo::plot::tests::NumbersWith;
using trazemo::plot::tests::SvgTexts;

namespace {

const Winding kDefault = DefaultWinding();
const CurrentSheet kSheet{0.08, 0.6, 3420 * 1.67};

PointSet Grid(double zFrom, double zTo, int zCount, double rFrom, double rTo, int rCount) {
    return PointSet{Axis::Range(zFrom, zTo, zCount), Axis::Range(rFrom, rTo, rCount)};
}

// The default winding's map, Zo −45..45 and Ro −20..20 every half cm: Ro = ±8 is on the grid.
const FieldMap& DefaultMap() {
    static const FieldMap map = ComputeFieldMap(kDefault, Grid(-45, 45, 181, -20, 20, 81), Model::Sheet, {}).Value();
    return map;
}

// A small map of the helix, at a coarse step.
const FieldMap& HelixMap() {
    static const FieldMap map = [] {
        Winding w = kDefault;
        w.step = 0.05;
        return ComputeFieldMap(w, Grid(-45, 45, 7, -20, 20, 5), Model::Helix, {}).Value();
    }();
    return map;
}

QColor PixelAt(const QImage& image, QPointF p) { return image.pixelColor(int(std::floor(p.x())), int(std::floor(p.y()))); }

int PaletteIndexOf(const QColor& colour) {
    for (int i = 0; i < kPaletteSize; ++i)
        if (PaletteEntry(i) == colour) return i;
    return -1;
}

bool Dark(const QColor& c) { return c.red() + c.green() + c.blue() < 3 * 90; }
// Some pixel of the 3 × 3 around the point is dark: a thin antialiased stroke
// may fall between pixel centres.
bool DarkNear(const QImage& image, QPointF p) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Dark(PixelAt(image, p + QPointF(dx, dy)))) return true;
    return false;
}
bool Light(const QColor& c) { return c.red() + c.green() + c.blue() > 3 * 200; }
// Whitish: no palette entry has all three channels this high, a white
// stroke even half over a pixel gives them.
bool WhitishNear(const QImage& image, QPointF p) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = PixelAt(image, p + QPointF(dx, dy));
            if (std::min({c.red(), c.green(), c.blue()}) >= 130) return true;
        }
    return false;
}

// CIELAB lightness of an sRGB colour (D65).
double Lightness(const QColor& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double y = 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : 24389.0 / 27 * y;
}

// The pixels of the map's rectangle near the uniformity outline's orange.
int OrangePixels(const QImage& image, const MapLayout& layout) {
    int count = 0;
    for (int y = int(layout.map.top()); y < int(layout.map.bottom()); ++y)
        for (int x = int(layout.map.left()); x < int(layout.map.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - 255) < 30 && std::abs(c.green() - 120) < 40 && std::abs(c.blue() - 60) < 40;
        }
    return count;
}

// Where the field line of ψ = level crosses the height z inside the winding:
// ψ rises from 0 on the axis to the winding.
double LineRadiusAt(double level, double zCm) {
    double low = 0, high = 8;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (CurrentSheetPotential(kSheet, middle / 100, zCm / 100).psi < level ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace

TEST(MapPalette, LightnessRisesEvenlyAndGreyIsNoEntry) {
    for (int i = 0; i < kPaletteSize; ++i) {
        const QColor c = PaletteEntry(i), grey = MissingColor();
        EXPECT_GT(std::abs(c.red() - grey.red()) + std::abs(c.green() - grey.green()) + std::abs(c.blue() - grey.blue()), 60)
            << i;
    }
    EXPECT_NEAR(Lightness(PaletteEntry(0)), 16, 2);    // dark blue
    EXPECT_NEAR(Lightness(PaletteEntry(255)), 92, 2);  // light yellow
    // Even steps of lightness, about 0.3 an entry; over eight entries, so that
    // the rounding to 8 bits a channel does not count.
    for (int i = 8; i < kPaletteSize; i += 8) {
        const double step = Lightness(PaletteEntry(i)) - Lightness(PaletteEntry(i - 8));
        EXPECT_GT(step, 1.5) << i;
        EXPECT_LT(step, 3.5) << i;
    }
    EXPECT_EQ(PaletteColor(0), PaletteEntry(0));
    EXPECT_EQ(PaletteColor(1), PaletteEntry(255));
    EXPECT_EQ(PaletteColor(0.5), PaletteEntry(128));
    EXPECT_EQ(PaletteColor(-3), PaletteEntry(0));  // clamped
    EXPECT_EQ(PaletteColor(7), PaletteEntry(255));
    EXPECT_EQ(PaletteEntry(300), PaletteEntry(255));
}

TEST(FieldMapPlot, QuantityNames) {
    EXPECT_EQ(ParseMapQuantity("b"), MapQuantity::B);
    EXPECT_EQ(ParseMapQuantity("bz"), MapQuantity::Bz);
    EXPECT_EQ(ParseMapQuantity("br"), MapQuantity::Br);
    EXPECT_EQ(ParseMapQuantity("bt"), MapQuantity::Bt);
    EXPECT_FALSE(ParseMapQuantity("B"));
    EXPECT_FALSE(ParseMapQuantity("bx"));
    EXPECT_FALSE(ParseMapQuantity(""));
}

TEST(FieldMapPlot, LayoutHasEqualScaleAndSpansTheGrid) {
    for (const QSize size : {QSize(900, 600), QSize(600, 1000), DefaultMapSize(DefaultMap().grid)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        const MapLayout layout = FieldMapLayout(DefaultMap().grid, size);
        EXPECT_NEAR(layout.map.width() / 40, layout.pixelsPerCm, 1e-9);
        EXPECT_NEAR(layout.map.height() / 90, layout.pixelsPerCm, 1e-9);
        EXPECT_GE(layout.map.left(), 0);
        EXPECT_LE(layout.colourBar.right(), size.width());
        EXPECT_LE(layout.map.bottom(), size.height());
        const QPointF lowerLeft = layout.ToPixel(-20, -45), upperRight = layout.ToPixel(20, 45);
        EXPECT_DOUBLE_EQ(lowerLeft.x(), layout.map.left());
        EXPECT_DOUBLE_EQ(lowerLeft.y(), layout.map.bottom());
        EXPECT_DOUBLE_EQ(upperRight.x(), layout.map.right());
        EXPECT_DOUBLE_EQ(upperRight.y(), layout.map.top());
    }
    const QSize size = DefaultMapSize(DefaultMap().grid);
    EXPECT_GT(size.height(), size.width());  // a tall map for a tall grid
}

TEST(FieldMapPlot, ImageHasTheAskedSize) {
    MapPlotOptions options;
    options.size = QSize(700, 900);
    EXPECT_EQ(MapImage(DefaultMap(), options).size(), QSize(700, 900));
    options.size = QSize();
    EXPECT_EQ(MapImage(DefaultMap(), options).size(), DefaultMapSize(DefaultMap().grid));
}

TEST(FieldMapPlot, AFewPointsNextToAWireDoNotTakeTheColourScale) {
    // 2000 points of about 5 mT and ten of 300 mT, as a helix grid has a
    // millimetre from its wires; a small grid keeps every value in the scale.
    FieldMap map;
    for (int i = 0; i < 2010; ++i) {
        const double b = i < 2000 ? 0.005 * (1 + i / 4000.0) : 0.3;
        map.fields.push_back(Field{Component::Of(0), Component::Of(0), Component::Of(b), Component::Of(b)});
    }
    const ColourScale clipped = ColourScaleOf(map, MapQuantity::B);
    EXPECT_GE(clipped.high, 5 * 1.49);
    EXPECT_LE(clipped.high, 10);
    map.fields.erase(map.fields.begin(), map.fields.begin() + 1800);
    EXPECT_GE(ColourScaleOf(map, MapQuantity::B).high, 300);
}

TEST(FieldMapPlot, ColourScaleCoversTheValuesWithRoundEnds) {
    const FieldMap& map = DefaultMap();
    for (const MapQuantity quantity : {MapQuantity::B, MapQuantity::Bz, MapQuantity::Br}) {
        const ColourScale scale = ColourScaleOf(map, quantity);
        // The colours span the 1st to the 99th percentile of the values.
        std::vector<double> values;
        for (const Field& f : map.fields) {
            if (!f.br.value || !f.bz.value || !f.b.value) continue;
            values.push_back(1000 * (quantity == MapQuantity::B    ? *f.b.value
                                     : quantity == MapQuantity::Bz ? *f.bz.value
                                                                   : *f.br.value));
        }
        ASSERT_GE(values.size(), 1000u);
        std::sort(values.begin(), values.end());
        const std::size_t last = values.size() - 1;
        const double low = values[last / 100], high = values[last - last / 100];
        EXPECT_LE(scale.low, low);
        EXPECT_GE(scale.high, high);
        EXPECT_LT(scale.high - high, scale.tick * (1 + 1e-9));
        const double ticks = (scale.high - scale.low) / scale.tick;
        EXPECT_NEAR(ticks, std::round(ticks), 1e-9);
        EXPECT_GE(ticks, 3);
        const double mantissa = scale.tick / std::pow(10.0, std::floor(std::log10(scale.tick)));
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
            << scale.tick;
    }
    EXPECT_EQ(ColourScaleOf(map, MapQuantity::B).low, 0);
    // Br changes sign across the middle plane: the bar runs through zero.
    EXPECT_LT(ColourScaleOf(map, MapQuantity::Br).low, 0);
    // The sheet has no Bt anywhere: the scale of no values is still a bar.
    const ColourScale bt = ColourScaleOf(map, MapQuantity::Bt);
    EXPECT_LT(bt.low, bt.high);
}

// Pixels of the map, with no field lines over them, show the palette's colour
// of the field there, computed point by point; the bar shows the palette from
// the bottom up.
TEST(FieldMapPlot, MapAndBarShowThePalettesColours) {
    MapPlotOptions options;
    options.fluxTubes = 0;
    options.size = QSize(700, 1000);
    const QImage image = MapImage(DefaultMap(), options);
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, options.size);
    const ColourScale scale = ColourScaleOf(DefaultMap(), MapQuantity::B);
    struct Spot {
        double r, z;  // cm, away from the wires, the end lines and the axis
    };
    for (const Spot spot : {Spot{3.1, 10.2}, Spot{-4.3, -20.7}, Spot{15.2, 0.4}, Spot{-12.6, 38.3}, Spot{2.2, -42.1}}) {
        SCOPED_TRACE(::testing::Message() << "R " << spot.r << " Z " << spot.z);
        const QPointF pixel = layout.ToPixel(spot.r, spot.z);
        // The field at the pixel's centre, from the sheet itself.
        const double r = layout.rMin + (std::floor(pixel.x() - layout.map.left()) + 0.5) / layout.pixelsPerCm;
        const double z = layout.zMax - (std::floor(pixel.y() - layout.map.top()) + 0.5) / layout.pixelsPerCm;
        const SheetField f = CurrentSheetField(kSheet, std::abs(r) / 100, z / 100);
        const double expected = (1000 * std::hypot(f.bRho, f.bZ) - scale.low) / (scale.high - scale.low) * 255;
        const int index = PaletteIndexOf(PixelAt(image, pixel));
        ASSERT_GE(index, 0) << "not a palette colour";
        EXPECT_NEAR(index, expected, 1.5);
    }
    const QRectF bar = layout.colourBar;
    for (const double fraction : {0.02, 0.25, 0.5, 0.75, 0.98}) {
        const QColor colour = PixelAt(image, QPointF(bar.center().x(), bar.bottom() - fraction * bar.height()));
        EXPECT_NEAR(PaletteIndexOf(colour), fraction * 255, 1.5) << fraction;
    }
}

TEST(FieldMapPlot, WireMarksStandOnTheWindingAsInTheSchematic) {
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, QSize(700, 1000));
    const std::vector<WireMark> marks = WireMarks(kDefault, layout);
    ASSERT_GE(marks.size(), 8u);
    const double radius = WireMarkRadius(kDefault, layout);
    std::vector<double> left, right;
    for (const WireMark& mark : marks) {
        EXPECT_EQ(std::abs(mark.at.rhoCm), 8);
        EXPECT_EQ(mark.intoPicture, mark.at.rhoCm > 0);  // crosses on the right, dots on the left
        EXPECT_LT(std::abs(mark.at.zCm), 30);
        (mark.at.rhoCm > 0 ? right : left).push_back(mark.at.zCm);
    }
    ASSERT_EQ(left, right);
    for (std::size_t i = 1; i < left.size(); ++i) {
        EXPECT_NEAR(left[i] - left[i - 1], left[1] - left[0], 1e-9);
        EXPECT_GT((left[i] - left[i - 1]) * layout.pixelsPerCm, 2 * radius + 2);  // separate marks
    }
    // Evenly from one end to the other: half a spacing from each end.
    EXPECT_NEAR(left.front() + 30, (left[1] - left[0]) / 2, 1e-9);
    EXPECT_NEAR(30 - left.back(), (left[1] - left[0]) / 2, 1e-9);

    MapPlotOptions options;
    options.size = QSize(700, 1000);
    const QImage image = MapImage(DefaultMap(), options);
    for (const WireMark& mark : marks) {
        SCOPED_TRACE(::testing::Message() << "R " << mark.at.rhoCm << " Z " << mark.at.zCm);
        // Where the wire must be: the map's corner plus the distance at its scale.
        const QPointF centre(layout.map.left() + (mark.at.rhoCm + 20) * layout.pixelsPerCm,
                             layout.map.top() + (45 - mark.at.zCm) * layout.pixelsPerCm);
        EXPECT_TRUE(DarkNear(image, centre));  // the dot, or where the cross's strokes meet
        // Beside the centre, inside the ring: white.
        EXPECT_TRUE(Light(PixelAt(image, centre + QPointF(radius * 0.72, 0))));
        // On the diagonal: a stroke of the cross, or the white around the small dot.
        const QPointF diagonal = centre + QPointF(radius * 0.45, radius * 0.45);
        if (mark.intoPicture) {
            EXPECT_TRUE(DarkNear(image, diagonal));
        } else {
            EXPECT_TRUE(Light(PixelAt(image, diagonal)));
        }
    }
}

// The default grid has the points on the winding (Ro = ±8 cm): they are grey,
// and the rest of the picture is drawn.
TEST(FieldMapPlot, MissingPointsAreGrey) {
    MapPlotOptions options;
    options.fluxTubes = 0;
    options.size = QSize(700, 1000);
    const QImage image = MapImage(DefaultMap(), options);
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, options.size);
    const std::vector<WireMark> marks = WireMarks(kDefault, layout);
    ASSERT_GE(marks.size(), 4u);
    // Half-way between two marks of a column, on the winding.
    const double z = (marks[0].at.zCm + marks[2].at.zCm) / 2;
    for (const double r : {-8.0, 8.0}) EXPECT_EQ(PixelAt(image, layout.ToPixel(r, z)), MissingColor()) << r;
    // Next to it, off the winding, a palette colour.
    EXPECT_GE(PaletteIndexOf(PixelAt(image, layout.ToPixel(9.5, z))), 0);
    // A grid whose every point is missing still makes a picture, all grey.
    FieldMap none = DefaultMap();
    for (Field& f : none.fields) f = Field{Component::Missing(Reason::InvalidOperation), {}, {}, {}};
    none.centre.reset();
    const QImage grey = MapImage(none, options);
    for (const QPointF spot : {QPointF(3.3, 12.1), QPointF(-15, -40), QPointF(0.5, 0.5)})
        EXPECT_EQ(PixelAt(grey, layout.ToPixel(spot.x(), spot.y())), MissingColor()) << spot.x() << " " << spot.y();
}

// Ranges given from high to low draw the same picture: negative Ro stays on
// the left and Z grows upwards whatever the order of the grid's rows.
TEST(FieldMapPlot, ReversedRangesDrawTheSameMap) {
    MapPlotOptions options;
    options.fluxTubes = 0;
    options.size = QSize(500, 800);
    const FieldMap reversed = ComputeFieldMap(kDefault, Grid(45, -45, 181, 20, -20, 81), Model::Sheet, {}).Value();
    const QImage a = MapImage(DefaultMap(), options), b = MapImage(reversed, options);
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, options.size);
    int compared = 0;
    for (int y = int(layout.map.top()) + 1; y < int(layout.map.bottom()) - 1; y += 3)
        for (int x = int(layout.map.left()) + 1; x < int(layout.map.right()) - 1; x += 3) {
            const int first = PaletteIndexOf(a.pixelColor(x, y)), second = PaletteIndexOf(b.pixelColor(x, y));
            if (first < 0 || second < 0) {
                EXPECT_EQ(a.pixelColor(x, y), b.pixelColor(x, y)) << x << "," << y;  // grey, wires, lines
                continue;
            }
            EXPECT_LE(std::abs(first - second), 1) << x << "," << y;  // the same value, rounded alike or nearly
            ++compared;
        }
    EXPECT_GT(compared, 1000);
}

// The field lines are drawn where the sheet's flux function takes their
// levels, white over the colours; without tubes, the palette shows there.
TEST(FieldMapPlot, FieldLinesAreDrawnWhereTheFluxTakesTheirLevels) {
    MapPlotOptions with, without;
    with.size = without.size = QSize(700, 1000);
    with.fluxTubes = 6;
    without.fluxTubes = 0;
    const QImage lines = MapImage(DefaultMap(), with), plain = MapImage(DefaultMap(), without);
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, with.size);
    const double psiMax = CurrentSheetPotential(kSheet, 0.08, 0).psi;
    // The tubes inside the winding, clear of its wires' marks.
    for (int k = 0; k < 5; ++k)
        for (const double z : {-20.0, 0.0, 17.5}) {
            const double r = LineRadiusAt(psiMax * (k + 0.5) / with.fluxTubes, z);
            SCOPED_TRACE(::testing::Message() << "tube " << k << ", R " << r << " Z " << z);
            for (const double side : {-1.0, 1.0}) {
                const QPointF pixel = layout.ToPixel(side * r, z);
                EXPECT_TRUE(WhitishNear(lines, pixel));
                EXPECT_FALSE(WhitishNear(plain, pixel));
            }
        }
}

// What the picture asks the models for: ψ over the region shown at about
// every 2 pixels of the map (4 for a system's thick coils, a quadrature a
// point), the lines and the outline of its options; nothing over a grey map.
TEST(FieldMapPlot, AsksForTheLinesAtThePicturesPixels) {
    MapPlotOptions options;
    options.size = QSize(700, 1000);
    options.fluxTubes = 7;
    options.uniformityPercent = 2;
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, options.size);
    const models::MapLinesRequest request = LinesToCompute(DefaultMap(), options);
    ASSERT_TRUE(request.flux);
    EXPECT_EQ(request.flux->rFrom, layout.rMin);
    EXPECT_EQ(request.flux->zTo, layout.zMax);
    EXPECT_EQ(request.flux->columns, int(layout.map.width() / 2) + 1);
    EXPECT_EQ(request.flux->rows, int(layout.map.height() / 2) + 1);
    EXPECT_EQ(request.tubes, 7);
    EXPECT_EQ(request.uniformityPercent, 2);
    FieldMap system = DefaultMap();
    system.system = CoilSystem{{Coil{CoilKind::Loop, 0.08, 0, 0, 0, 10, 0, 1}}};
    system.typedWinding.reset();  // a system's map
    EXPECT_EQ(LinesToCompute(system, options).flux->columns, int(layout.map.width() / 4) + 1);
    options.quantity = MapQuantity::Bt;  // the sheet has none: the map is grey
    EXPECT_FALSE(LinesToCompute(DefaultMap(), options).flux);
    EXPECT_FALSE(LinesToCompute(DefaultMap(), options).uniformityPercent);
}

// The uniformity outline, in orange, only when asked for and when the map
// has its centre.
TEST(FieldMapPlot, TheUniformityOutlineIsDrawnWhenAsked) {
    MapPlotOptions options;
    options.size = QSize(700, 1000);
    options.fluxTubes = 0;
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, options.size);
    EXPECT_EQ(OrangePixels(MapImage(DefaultMap(), options), layout), 0);
    options.uniformityPercent = 1;
    EXPECT_GT(OrangePixels(MapImage(DefaultMap(), options), layout), 50);
    FieldMap noCentre = DefaultMap();
    noCentre.centre.reset();
    EXPECT_EQ(OrangePixels(MapImage(noCentre, options), layout), 0);
}

TEST(FieldMapPlot, TheModelInTheSubtitle) {
    EXPECT_EQ(MapModelText(DefaultMap(), '.'), QStringLiteral("lámina de corriente (exacta)"));
    EXPECT_EQ(MapModelText(DefaultMap(), ','), QStringLiteral("lámina de corriente (exacta)"));
    EXPECT_EQ(MapModelText(HelixMap(), '.'), QStringLiteral("hélice, paso 0.05 rad"));
    EXPECT_EQ(MapModelText(HelixMap(), ','), QStringLiteral("hélice, paso 0,05 rad"));
}

TEST(FieldMapPlot, WritesPngAndSvgOfTheAskedSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MapPlotOptions options;
    options.size = QSize(640, 900);
    options.uniformityPercent = 1;
    QString error;
    const QString png = dir.filePath(QStringLiteral("map.png")), svg = dir.filePath(QStringLiteral("map.svg"));
    ASSERT_TRUE(WriteMap(DefaultMap(), options, png, error)) << error.toStdString();
    ASSERT_TRUE(WriteMap(DefaultMap(), options, svg, error)) << error.toStdString();
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(640, 900));
    // The picture itself, not a blank page: the map's colours where the image puts them.
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
              MapImage(DefaultMap(), options).convertToFormat(QImage::Format_RGB32));
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, options.size);
    EXPECT_GE(PaletteIndexOf(PixelAt(image, layout.ToPixel(15.2, 0.4))), 0);
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(640, 900));
    const QString text = FileText(svg);
    EXPECT_TRUE(text.contains(QStringLiteral("<title>Campo magnético del solenoide en el plano R–Z</title>")));
    EXPECT_FALSE(WriteMap(DefaultMap(), options, dir.filePath(QStringLiteral("no/such/dir/map.png")), error));
    EXPECT_EQ(error, QStringLiteral("cannot write the map to '%1'").arg(dir.filePath(QStringLiteral("no/such/dir/map.png"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no/such/dir/map.png"))));
}

// The titles name the solenoid, the quantity, the winding's data and the
// model; the colour bar and the axes say what they show.
TEST(FieldMapPlot, TitlesSayWhatTheMapShows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const FieldMap* map;
        MapQuantity quantity;
        const char* title;
        const char* model;
        const char* bar;
    };
    const Case cases[] = {
        {&DefaultMap(), MapQuantity::B, "Campo magnético del solenoide en el plano R–Z: |B|",
         "Modelo: lámina de corriente (exacta)", "|B| (mT)"},
        {&HelixMap(), MapQuantity::Bt, "Campo magnético del solenoide en el plano R–Z: Bt",
         "Modelo: hélice, paso 0.05 rad", "Bt (mT)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MapPlotOptions options;
        options.quantity = c.quantity;
        QString error;
        const QString svg = dir.filePath(QStringLiteral("titles.svg"));
        ASSERT_TRUE(WriteMap(*c.map, options, svg, error)) << error.toStdString();
        const QStringList texts = SvgTexts(FileText(svg));
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.title))) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.model)));
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.bar)));
        EXPECT_TRUE(texts.contains(QStringLiteral("3420 vueltas/m, radio 8 cm, longitud 60 cm, corriente 1.67 A")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Zo: posición axial desde el centro (cm)")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Ro (cm): a la izquierda T = 180°, a la derecha T = 0°")));
        for (const QString& text : texts) EXPECT_FALSE(text.contains(QStringLiteral("trazemo"), Qt::CaseInsensitive));
    }
}

// The legend names what is drawn: the field lines over a quantity the map
// has, not over the sheet's Bt, which it has nowhere.
TEST(FieldMapPlot, TheLegendNamesOnlyWhatIsDrawn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const MapQuantity quantity : {MapQuantity::B, MapQuantity::Bt}) {
        MapPlotOptions options;
        options.quantity = quantity;
        QString error;
        const QString svg = dir.filePath(QStringLiteral("legend.svg"));
        ASSERT_TRUE(WriteMap(DefaultMap(), options, svg, error)) << error.toStdString();
        const QString texts = SvgTexts(FileText(svg)).join(QStringLiteral(" | "));
        EXPECT_EQ(texts.contains(QStringLiteral("líneas de campo")), quantity == MapQuantity::B) << texts.toStdString();
    }
}

// Every number in the picture takes the separator it is given: the winding's
// current, the helix's step, the uniformity's percentage and the colour
// bar's ticks; none keeps the other one.
TEST(FieldMapPlot, NumbersFollowTheDecimalSeparator) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        const char other = separator == ',' ? '.' : ',';
        auto with = [separator](const char* text) {
            QString s = QString::fromUtf8(text);
            return s.replace(QLatin1Char('.'), QLatin1Char(separator));
        };
        MapPlotOptions options;
        options.separator = separator;
        options.quantity = MapQuantity::Br;  // ticks of a fraction of a mT
        options.uniformityPercent = 1.5;
        const QString svg = dir.filePath(QStringLiteral("separator.svg"));
        QString error;
        ASSERT_TRUE(WriteMap(HelixMap(), options, svg, error)) << error.toStdString();
        const QStringList texts = SvgTexts(FileText(svg));
        ASSERT_GT(texts.size(), 20);
        EXPECT_EQ(NumbersWith(texts, other), QStringList()) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains(with("3420 vueltas/m, radio 8 cm, longitud 60 cm, corriente 1.67 A")));
        EXPECT_TRUE(texts.contains(with("Modelo: hélice, paso 0.05 rad")));
        EXPECT_TRUE(texts.contains(with("|B| a menos del 1.5 % del centro")));
        // The colour bar's ticks have fractions, in the separator.
        const ColourScale scale = ColourScaleOf(HelixMap(), MapQuantity::Br);
        ASSERT_LT(scale.tick, 1);
        EXPECT_GE(NumbersWith(texts, separator).size(), 4) << texts.join(" | ").toStdString();
    }
}

// With the current reversed the field reverses, and so do the wires: the
// crosses (current into the picture) go to the left.
TEST(FieldMapPlot, TheWiresMarksFollowTheCurrentsSign) {
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, QSize(700, 1000));
    for (const double current : {1.67, -1.67}) {
        SCOPED_TRACE(current);
        Winding w = kDefault;
        w.current = current;
        const std::vector<WireMark> marks = WireMarks(w, layout);
        ASSERT_GE(marks.size(), 8u);
        for (const WireMark& mark : marks) EXPECT_EQ(mark.intoPicture, (mark.at.rhoCm > 0) == (current > 0)) << mark.at.rhoCm;
        // And in the picture: on the right a dot (dark centre, light diagonal) for the reversed current.
        FieldMap map = DefaultMap();
        map.system = SystemOf(w);
        map.typedWinding = w;
        MapPlotOptions options;
        options.size = QSize(700, 1000);
        const QImage image = MapImage(map, options);
        const double radius = WireMarkRadius(w, layout);
        for (const WireMark& mark : marks) {
            const QPointF diagonal = layout.ToPixel(mark.at.rhoCm, mark.at.zCm) + QPointF(radius * 0.45, radius * 0.45);
            // A stroke of the cross, or the white around the small dot.
            if (mark.intoPicture) EXPECT_TRUE(DarkNear(image, diagonal)) << mark.at.rhoCm << " " << mark.at.zCm;
            else EXPECT_TRUE(Light(PixelAt(image, diagonal))) << mark.at.rhoCm << " " << mark.at.zCm;
        }
    }
}

// Beside a coil thinner than the marks the marks shrink, and the inside stays
// in view; zoomed in until the turns stand apart, there is one mark per turn,
// narrower than their spacing.
TEST(FieldMapPlot, WireMarksSpareAThinCoilsInsideAndFollowTheTurnsWhenZoomedIn) {
    const Winding longCoil{3420, 4.5, 500, 1.67, 0.01};
    const MapLayout whole = FieldMapLayout(MapRegion{-130, 130, -375, 375}, QSize(1400, 1000));
    const double radius = WireMarkRadius(longCoil, whole);
    // The marks reach into the coil by their radius from each side: at least half its width stays clear.
    EXPECT_LE(2 * radius, longCoil.radiusCm * whole.pixelsPerCm + 1e-9);
    EXPECT_GE(radius, 1.5);
    // Zoomed to half a cm of height: 0.29 mm between turns, 17 turns.
    const MapLayout close = FieldMapLayout(MapRegion{4.25, 4.75, -0.25, 0.25}, QSize(600, 600));
    const std::vector<WireMark> marks = WireMarks(longCoil, close);
    const double pitch = 100 / longCoil.turns;
    ASSERT_GE(marks.size(), 10u);
    for (std::size_t i = 1; i < marks.size(); ++i) {
        EXPECT_NEAR(marks[i].at.zCm - marks[i - 1].at.zCm, pitch, 1e-9);
        EXPECT_EQ(marks[i].at.rhoCm, 4.5);
    }
    EXPECT_LT(2 * WireMarkRadius(longCoil, close), pitch * close.pixelsPerCm);
}

// A coil of 10⁻⁵ cm radius and 10⁶ cm length: far from it the flux function
// is rounding noise; no field lines are drawn there rather than thousands of
// scraps, while the calculator's coil keeps its lines.
TEST(FieldMapPlot, FieldLinesSkipAFluxFunctionWithoutStructure) {
    struct Case {
        Winding winding;
        std::size_t mostLines, leastLines;
    };
    const Case cases[] = {{{3420, 1e-5, 1e6, 1.67, 0.01}, 48, 0}, {kDefault, 48, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winding.radiusCm);
        const MapRegion region{-c.winding.radiusCm - c.winding.lengthCm / 4, c.winding.radiusCm + c.winding.lengthCm / 4,
                               -c.winding.lengthCm * 0.75, c.winding.lengthCm * 0.75};
        const std::vector<ContourLine> lines =
            FieldLines(c.winding, PlaneRegion{region.rFrom, region.rTo, region.zFrom, region.zTo, 200, 450}, 12);
        std::size_t points = 0;
        for (const ContourLine& line : lines) points += line.points.size();
        EXPECT_LE(lines.size(), c.mostLines);
        EXPECT_GE(lines.size(), c.leastLines);
        EXPECT_LE(points, 20000u);
    }
}

// Tick labels of six digits and a sign, on a small picture: the labels of R
// keep apart, those of Z clear of the axis' title, the title within the picture.
TEST(FieldMapPlot, LongTickLabelsKeepClearOfTheAxisTitles) {
    QFont font;
    font.setPixelSize(kTickFontPixels);
    const QFontMetricsF metrics(font);
    for (const QSize size : {QSize(500, 700), QSize(1400, 900)})
        for (const char separator : {'.', ','}) {
            SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height() << " " << separator);
            const MapLayout layout = FieldMapLayout(MapRegion{-250000, 250000, -750000, 750000}, size, separator);
            double widestZ = 0;
            for (const double z : TicksWithin(layout.zMin, layout.zMax, layout.tickStep))
                widestZ = std::max(widestZ, metrics.horizontalAdvance(QString::number(z, 'f', 0)));
            ASSERT_GT(widestZ, 40);  // "-600000" and the like
            // The rotated title (20 px high) ends left of the widest label's left edge.
            EXPECT_LE(layout.zTitleCentre.x() + 8, layout.map.left() - kTickLength - 3 - widestZ);
            EXPECT_GE(layout.zTitleCentre.x() - 8, 0);
            const std::vector<double> rTicks = TicksWithin(layout.rMin, layout.rMax, layout.tickStep);
            ASSERT_GE(rTicks.size(), 2u);
            double widestR = 0;
            for (const double r : rTicks) widestR = std::max(widestR, metrics.horizontalAdvance(QString::number(r, 'f', 0)));
            EXPECT_GE(layout.tickStep * layout.pixelsPerCm, widestR + 4);
            EXPECT_LE(layout.colourBar.right(), size.width());
        }
}

// At the explorer's smallest map the title, the subtitle and the axes'
// titles fit: nothing dark touches the picture's left and right edges.
TEST(FieldMapPlot, TitlesFitANarrowPicture) {
    for (const QSize size : {QSize(360, 320), QSize(420, 380), QSize(1500, 1000)})
        for (const char separator : {'.', ','}) {
            SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height() << " " << separator);
            MapPlotOptions options;
            options.size = size;
            options.separator = separator;
            const QImage image = MapImage(DefaultMap(), options);
            for (int y = 0; y < image.height(); ++y)
                for (const int x : {0, 1, image.width() - 2, image.width() - 1})
                    EXPECT_FALSE(Dark(image.pixelColor(x, y))) << x << "," << y;
        }
}

// The logarithmic scale: decades from a power of ten to a power of ten, the
// size of a signed value, zero at the bottom; other colours than the linear
// scale's.
TEST(FieldMapPlot, TheLogarithmicScaleColoursBySizeInDecades) {
    for (const MapQuantity quantity : {MapQuantity::B, MapQuantity::Bz, MapQuantity::Br}) {
        const ColourScale scale = ColourScaleOf(DefaultMap(), quantity, true);
        EXPECT_TRUE(scale.logarithmic);
        EXPECT_GT(scale.low, 0);
        const double decades = std::log10(scale.high / scale.low);
        EXPECT_NEAR(decades, std::round(decades), 1e-9);
        EXPECT_GE(decades, 1);
        EXPECT_LE(decades, 7);
        EXPECT_NEAR(std::log10(scale.high), std::round(std::log10(scale.high)), 1e-9);
        EXPECT_EQ(scale.Fraction(0), 0);
        EXPECT_EQ(scale.Fraction(-scale.high), 1);
        EXPECT_DOUBLE_EQ(scale.Fraction(-3 * scale.low), scale.Fraction(3 * scale.low));
        EXPECT_NEAR(scale.Fraction(std::sqrt(scale.low * scale.high)), 0.5, 1e-9);
    }
    MapPlotOptions linear, logarithmic;
    linear.size = logarithmic.size = QSize(640, 900);
    logarithmic.logarithmic = true;
    const QImage a = MapImage(DefaultMap(), linear), b = MapImage(DefaultMap(), logarithmic);
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, linear.size);
    // Outside the coil the field is weak: a dark colour on the linear scale, a lighter one on the logarithmic.
    const QPointF outside = layout.ToPixel(15.2, 40.3);
    EXPECT_LT(PaletteIndexOf(PixelAt(a, outside)) + 40, PaletteIndexOf(PixelAt(b, outside)));
    // A map of zeros: one decade, every point at the bottom colour.
    FieldMap zeros = DefaultMap();
    for (Field& f : zeros.fields) f = Field{Component::Of(0), Component::Of(0), Component::Of(0), Component::Of(0)};
    const ColourScale flat = ColourScaleOf(zeros, MapQuantity::Bz, true);
    EXPECT_GT(flat.low, 0);
    EXPECT_GT(flat.high, flat.low);
    EXPECT_EQ(flat.Fraction(0), 0);
}

// The sheet has no Bt: instead of a flat colour and an invented bar, a grey
// map that says why; the helix's Bt is drawn.
TEST(FieldMapPlot, TheSheetsBtIsSaidToBeUndefined) {
    EXPECT_FALSE(QuantityDefined(DefaultMap(), MapQuantity::Bt));
    EXPECT_TRUE(QuantityDefined(DefaultMap(), MapQuantity::Bz));
    EXPECT_TRUE(QuantityDefined(HelixMap(), MapQuantity::Bt));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MapPlotOptions options;
    options.quantity = MapQuantity::Bt;
    options.size = QSize(700, 900);
    const QString svg = dir.filePath(QStringLiteral("bt.svg"));
    QString error;
    ASSERT_TRUE(WriteMap(DefaultMap(), options, svg, error)) << error.toStdString();
    const QString texts = SvgTexts(FileText(svg)).join(QLatin1Char('|'));
    EXPECT_TRUE(texts.contains(QStringLiteral("no tiene Bt"))) << texts.toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Bt (mT)")));  // no colour bar
    const QImage image = MapImage(DefaultMap(), options);
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, options.size);
    int palette = 0;
    for (int y = int(layout.map.top()) + 2; y < int(layout.map.bottom()) - 2; y += 3)
        for (int x = int(layout.map.left()) + 2; x < int(layout.map.right()) - 2; x += 3)
            palette += PaletteIndexOf(image.pixelColor(x, y)) >= 0;
    EXPECT_EQ(palette, 0);
    EXPECT_EQ(PixelAt(image, layout.ToPixel(-15, 40)), MissingColor());
    // The bar's place is blank.
    EXPECT_EQ(PixelAt(image, layout.colourBar.center()), QColor(Qt::white));
}

// The probe, when given, is marked: red around its point, and nowhere without it.
TEST(FieldMapPlot, TheProbeIsMarkedWhenGiven) {
    MapPlotOptions with, without;
    with.size = without.size = QSize(640, 900);
    with.probe = PlanePoint{.rhoCm = -12.5, .zCm = 20};
    const QImage a = MapImage(DefaultMap(), with), b = MapImage(DefaultMap(), without);
    const MapLayout layout = FieldMapLayout(DefaultMap().grid, with.size);
    auto reds = [&](const QImage& image) {
        int count = 0;
        const QPointF c = layout.ToPixel(-12.5, 20);
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                const QColor colour = PixelAt(image, c + QPointF(dx, dy));
                count += colour.red() > 180 && colour.green() < 80 && colour.blue() < 80;
            }
        return count;
    };
    EXPECT_GT(reds(a), 20);
    EXPECT_EQ(reds(b), 0);
}

// A region shown instead of the grid's span: the layout spans the region.
TEST(FieldMapPlot, AShownRegionSetsTheLayout) {
    MapPlotOptions options;
    options.size = QSize(700, 700);
    options.region = MapRegion{-5, 5, -5, 5};
    const QImage zoomed = MapImage(DefaultMap(), options);
    const MapLayout layout = FieldMapLayout(*options.region, options.size);
    EXPECT_NEAR(layout.map.width() / 10, layout.pixelsPerCm, 1e-9);
    // The centre's colour at the middle, the colour of a point 4 cm off the axis 4 cm to the right.
    EXPECT_GE(PaletteIndexOf(PixelAt(zoomed, layout.ToPixel(2.3, 1.1))), 0);
    MapPlotOptions whole;
    whole.size = options.size;
    EXPECT_NE(zoomed, MapImage(DefaultMap(), whole));
}

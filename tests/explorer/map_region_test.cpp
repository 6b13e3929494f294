#include "explorer/map_region.h"

#include "compute/number_text.h"
#include "explorer/map_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using trazemo::explorer::MapGridFor;
using trazemo::models::PointSet;
using trazemo::models::Winding;

double Spacing(const trazemo::models::Axis& axis) { return (axis.to - axis.from) / (axis.count - 1); }

struct RegionCase {
    const char* name;
    Winding winding;
    int pointsAlongLonger;
};

// The case by its name in test listings and failure messages.
void PrintTo(const RegionCase& testCase, std::ostream* os) { *os << testCase.name; }

class WholeMapRegion : public testing::TestWithParam<RegionCase> {};

// The region holds the winding with its margin, R and Z have one spacing, the
// axis and the middle plane are grid lines, and no column lies on the winding.
TEST_P(WholeMapRegion, CoversTheWindingOnASquareGridThatMissesTheSheet) {
    const RegionCase& c = GetParam();
    const PointSet grid = MapGridFor(c.winding, c.pointsAlongLonger);
    const double a = c.winding.radiusCm, half = c.winding.lengthCm / 2, margin = 0.5 * std::max(a, half);
    EXPECT_EQ(grid.ro.from, -grid.ro.to);
    EXPECT_EQ(grid.zo.from, -grid.zo.to);
    EXPECT_GE(grid.ro.to, a + margin * (1 - 1e-12));
    EXPECT_GE(grid.zo.to, half + margin * (1 - 1e-12));
    EXPECT_EQ(grid.ro.count % 2, 1);
    EXPECT_EQ(grid.zo.count % 2, 1);
    const double h = Spacing(grid.ro);
    EXPECT_NEAR(Spacing(grid.zo), h, 1e-12 * h);
    // Near the points asked for along the longer side: the nudge to the
    // nearest half step moves the spacing by a factor from 2/3 to 2.
    const int longer = std::max(grid.ro.count, grid.zo.count), asked = c.pointsAlongLonger - 1;
    EXPECT_LE(longer - 1, 1.5 * asked + 2);
    EXPECT_GE(longer - 1, asked / 2 - 2);
    // Every column clear of the sheet: by a good part of a step, or, for a
    // radius under half a step, the axis is the nearest column.
    for (int column = 0; column < grid.ro.count; ++column) {
        const double distance = std::abs(std::abs(grid.ro.Value(column)) - a);
        EXPECT_GE(distance, std::min(0.2 * h, a) * (1 - 1e-9)) << "column " << column << " at " << grid.ro.Value(column);
    }
}

INSTANTIATE_TEST_SUITE_P(Windings, WholeMapRegion,
                         testing::Values(RegionCase{"calculator_default", {3420, 8, 60, 1.67}, 181},
                                         RegionCase{"coarse", {3420, 8, 60, 1.67}, 91},
                                         RegionCase{"flat_ring", {1000, 10, 1, 2}, 181},
                                         RegionCase{"long_and_thin", {1000, 1, 1000, 1}, 181},
                                         RegionCase{"radius_one_step", {1000, 3.3, 60, 1}, 91},
                                         RegionCase{"tiny", {100000, 0.01, 0.02, 1}, 31}),
                         [](const testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

// The step is a round number and every coordinate of the grid, whole or
// zoomed anywhere, is written as a short decimal; the grid covers the region.
TEST_P(WholeMapRegion, RoundStepsAndShortCoordinates) {
    const RegionCase& c = GetParam();
    const trazemo::plot::MapRegion whole = trazemo::explorer::WholeRegion(c.winding);
    const trazemo::plot::MapRegion zoomed =
        trazemo::explorer::ZoomedRegion(whole, whole.rTo * 0.37, whole.zTo * -0.61, 7.3, whole);
    for (const trazemo::plot::MapRegion& region : {whole, zoomed}) {
        const PointSet grid = MapGridFor(c.winding, region, c.pointsAlongLonger);
        const double h = Spacing(grid.ro);
        EXPECT_NEAR(Spacing(grid.zo), h, 1e-9 * h);
        const double mantissa = h / std::pow(10.0, std::floor(std::log10(h) + 1e-12));
        bool round = false;
        for (const double m : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.5, 8.0}) round |= std::abs(mantissa - m) < 1e-9;
        EXPECT_TRUE(round) << h;
        EXPECT_LE(grid.ro.from, region.rFrom);
        EXPECT_GE(grid.ro.to, region.rTo);
        EXPECT_LE(grid.zo.from, region.zFrom);
        EXPECT_GE(grid.zo.to, region.zTo);
        // Each coordinate to the step's decimals: at most a few significant digits past the step's.
        const double decimals = std::max(0.0, std::ceil(-std::log10(h) - 1e-9)) + 1;
        for (int i = 0; i < grid.ro.count; i += 7) {
            const double value = trazemo::explorer::RoundedToStep(grid.ro.Value(i), h);
            EXPECT_NEAR(value, grid.ro.Value(i), 1e-9 * h);
            const std::string text = trazemo::FloatToText(value, '.');
            const std::size_t point = text.find('.');
            if (text.find('E') == std::string::npos && text.find('e') == std::string::npos && point != std::string::npos) {
                EXPECT_LE(double(text.size() - point - 1), decimals) << text;
            }
        }
    }
}

// Zoom in and out about a point that stays put, within the bounds.
TEST(MapRegionZoom, KeepsThePointAndTheBounds) {
    const Winding w{3420, 8, 60, 1.67, 0.01};
    const trazemo::plot::MapRegion whole = trazemo::explorer::WholeRegion(w);
    const trazemo::plot::MapRegion in = trazemo::explorer::ZoomedRegion(whole, 5, 10, 4, whole);
    EXPECT_NEAR(in.Width(), whole.Width() / 4, 1e-12);
    // The point's place in the region, as a fraction of it, is the same.
    EXPECT_NEAR((5 - in.rFrom) / in.Width(), (5 - whole.rFrom) / whole.Width(), 1e-12);
    EXPECT_NEAR((10 - in.zFrom) / in.Height(), (10 - whole.zFrom) / whole.Height(), 1e-12);
    const trazemo::plot::MapRegion far = trazemo::explorer::ZoomedRegion(whole, 0, 0, 1e-9, whole);
    EXPECT_NEAR(far.Height(), trazemo::explorer::kMostZoomOut * whole.Height(), 1e-9);
    const trazemo::plot::MapRegion near = trazemo::explorer::ZoomedRegion(whole, 0, 0, 1e9, whole);
    EXPECT_NEAR(std::max(near.Width(), near.Height()), 1.8, 1e-12);
    const trazemo::plot::MapRegion panned = trazemo::explorer::PannedRegion(in, 1e9, -1e9, whole);
    EXPECT_NEAR((panned.rFrom + panned.rTo) / 2, whole.rTo, 1e-9);
    EXPECT_NEAR((panned.zFrom + panned.zTo) / 2, whole.zFrom, 1e-9);
    // A region of another winding is brought within the new bounds.
    const Winding tiny{3420, 0.01, 0.02, 1.67, 0.01};
    const trazemo::plot::MapRegion sane = trazemo::explorer::SaneRegion(in, trazemo::explorer::WholeRegion(tiny));
    EXPECT_LE(sane.Height(), trazemo::explorer::kMostZoomOut * trazemo::explorer::WholeRegion(tiny).Height() * (1 + 1e-12));
}

}  // namespace

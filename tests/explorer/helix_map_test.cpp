#include "explorer/helix_map.h"

#include <gtest/gtest.h>

#include "explorer/map_csv.h"

namespace {

using namespace trazemo::explorer;
using trazemo::profile::Coordinate;
using trazemo::profile::FieldGrid;
using trazemo::profile::FieldMap;
using trazemo::profile::GridPoint;

// A coarse step keeps the sums quick; the grid crosses the winding at Ro = ±8.
const ExplorerInputs kInputs{{3420, 8, 60, 1.67}, 0.2};
const FieldGrid kGrid{Coordinate{-40, 40, 5, true}, Coordinate{-12, 12, 4, true}};

TEST(HelixMap, IsEveryPointsOwnSumInRowOrder) {
    std::vector<long long> progress;
    const FieldMap map = ComputeHelixMap(kInputs, kGrid, [&](long long done, long long total) {
        EXPECT_EQ(total, kGrid.PointCount());
        progress.push_back(done);
        return true;
    });
    ASSERT_TRUE(map.Complete());
    ASSERT_EQ(progress.size(), 20u);
    EXPECT_EQ(progress.back(), 20);
    ASSERT_TRUE(map.centre.has_value());
    for (int row = 0; row < kGrid.Rows(); ++row)
        for (int column = 0; column < kGrid.Columns(); ++column) {
            const GridPoint& p = map.At(row, column);
            const GridPoint alone =
                trazemo::profile::HelixFieldAt(kInputs.winding, kInputs.step, kGrid.zo.At(row), kGrid.ro.At(column));
            EXPECT_EQ(p.zoCm, alone.zoCm);
            EXPECT_EQ(p.roCm, alone.roCm);
            ASSERT_EQ(p.field.has_value(), alone.field.has_value());
            if (!p.field) continue;
            EXPECT_EQ(p.field->bt, alone.field->bt);
            EXPECT_EQ(p.field->br, alone.field->br);
            EXPECT_EQ(p.field->bz, alone.field->bz);
        }
}

TEST(HelixMap, StopsWhenAskedAndComesBackIncomplete) {
    for (const long long stopAt : {1LL, 7LL}) {
        long long calls = 0;
        const FieldMap map = ComputeHelixMap(kInputs, kGrid, [&](long long done, long long) {
            ++calls;
            return done < stopAt;
        });
        EXPECT_EQ(calls, stopAt);
        EXPECT_EQ(static_cast<long long>(map.points.size()), stopAt);
        EXPECT_FALSE(map.Complete());
        EXPECT_FALSE(map.centre.has_value());
        for (const GridPoint& point : map.points) EXPECT_TRUE(point.field.has_value()) << point.missing;
    }
}

TEST(MapCsv, HasAHeaderAndAPointALineWithReasonsForMissingPoints) {
    FieldMap map{kInputs.winding, FieldGrid{Coordinate{-1, 1, 2, true}, Coordinate{0, 8, 2, true}}, {}, std::nullopt};
    map.points = {GridPoint{-1, 0, trazemo::profile::PhysicalField{0, 0, 0.0069351, 0.0069351}, {}},
                  GridPoint{-1, 8, std::nullopt, "on the winding (current sheet)"},
                  GridPoint{1, 0, trazemo::profile::PhysicalField{-0.0000123, 0.00045, -0.0012, 0.0012816}, {}},
                  GridPoint{1, 8, std::nullopt, "Floating point overflow"}};
    EXPECT_EQ(MapCsv(map),
              "zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT\n"
              "-1,0,0.000,0.000,6.935,6.935\n"
              "-1,8,on the winding (current sheet),,,\n"
              "1,0,-0.012,0.450,-1.200,1.282\n"
              "1,8,Floating point overflow,,,\n");
}

}  // namespace

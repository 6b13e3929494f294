// The batch form: the same results as one point at a time, in the points'
// order, whatever the number of threads, and the same refusals.
#include "compute/current_sheet_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "compute/errors.h"

namespace {

using trazemo::SheetPoint;

// A sweep over the ρ–z plane that crosses the sheet, its edges, the axis and
// the far zone, with the exact sheet and edge points in it.
std::vector<SheetPoint> Sweep(int count) {
    std::vector<SheetPoint> points;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / std::max(1, count - 1);
        points.push_back({-0.2 + 0.5 * t, 3.0 * std::sin(7.0 * t) * t});
    }
    if (count > 3) {
        points[1] = {0.08, 0.1};   // on the sheet
        points[2] = {0.08, -0.3};  // on an edge
        points[3] = {0, 0};        // on the axis
    }
    return points;
}

TEST(CurrentSheetBatch, SameAsPointByPointInOrder) {
    const trazemo::CurrentSheet sheet{0.08, 0.6, 5711.4};
    for (const int count : {0, 1, 255, 2000}) {
        const std::vector<SheetPoint> points = Sweep(count);
        for (const int threads : {0, 1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << count << " points, " << threads << " threads");
            const auto fields = trazemo::CurrentSheetFieldBatch(sheet, points, threads);
            const auto potentials = trazemo::CurrentSheetPotentialBatch(sheet, points, threads);
            ASSERT_EQ(fields.size(), points.size());
            ASSERT_EQ(potentials.size(), points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                const trazemo::SheetField one = trazemo::CurrentSheetField(sheet, points[i].rho, points[i].z);
                EXPECT_EQ(fields[i].bRho, one.bRho) << i;
                EXPECT_EQ(fields[i].bZ, one.bZ) << i;
                EXPECT_EQ(fields[i].kind, one.kind) << i;
                const trazemo::SheetPotential a = trazemo::CurrentSheetPotential(sheet, points[i].rho, points[i].z);
                EXPECT_EQ(potentials[i].aPhi, a.aPhi) << i;
                EXPECT_EQ(potentials[i].psi, a.psi) << i;
            }
            if (count > 3) {
                EXPECT_EQ(fields[1].kind, trazemo::SheetPointKind::OnSheet);
                EXPECT_EQ(fields[2].kind, trazemo::SheetPointKind::OnEdge);
            }
        }
    }
}

TEST(CurrentSheetBatch, RefusesBeforeComputing) {
    std::vector<SheetPoint> points = Sweep(1000);
    points[700].z = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(trazemo::CurrentSheetFieldBatch({0.08, 0.6, 1}, points), std::invalid_argument);
    EXPECT_THROW(trazemo::CurrentSheetPotentialBatch({0.08, 0.6, 1}, points), std::invalid_argument);
    EXPECT_THROW(trazemo::CurrentSheetFieldBatch({0.08, -0.6, 1}, Sweep(10)), std::invalid_argument);
    EXPECT_THROW(trazemo::CurrentSheetFieldBatch({0, 0.6, 1}, {}), std::invalid_argument);  // even with no points
    // An overflow on a helper thread comes out of the call, not out of the program.
    std::vector<SheetPoint> huge(3000, SheetPoint{5e299, 0});
    EXPECT_THROW(trazemo::CurrentSheetPotentialBatch({1e300, 1e300, 1e300}, huge, 2), trazemo::FloatingPointError);
}

}  // namespace

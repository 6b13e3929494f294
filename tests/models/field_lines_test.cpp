// What the map's lines are drawn from: contour lines of a sampled function,
// the sheet's flux function, the field lines that close and follow the field
// with their arrows, and the outline of the region of uniform field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "compute/current_sheet.h"
#include "models/contour_lines.h"
#include "models/field_lines.h"
#include "models/field_map.h"
#include "models/flux_grid.h"

using namespace trazemo;
using namespace trazemo::models;

namespace trazemo::models {

void PrintTo(const PlanePoint& p, std::ostream* out) { *out << "(ρ " << p.rhoCm << " cm, z " << p.zCm << " cm)"; }

}  // namespace trazemo::models

namespace {

const Winding kDefault = DefaultWinding();
const CurrentSheet kSheet{0.08, 0.6, 3420 * 1.67};

// The default winding's map, Zo −45..45 and Ro −20..20 every half cm: Ro = ±8 is on the grid.
const FieldMap& DefaultMap() {
    static const FieldMap map =
        ComputeFieldMap(kDefault, {Axis::Range(-45, 45, 181), Axis::Range(-20, 20, 81)}, Model::Sheet, {}).Value();
    return map;
}

// The same rectangle, sampled every 0.2 cm, as a picture of it samples the flux.
const PlaneRegion kRegion{-20, 20, -45, 45, 201, 451};

bool OnBorder(const PlanePoint& p, const PlaneRegion& region) {
    const double slack = 1e-9;
    return std::abs(p.rhoCm - region.rFrom) < slack || std::abs(p.rhoCm - region.rTo) < slack ||
           std::abs(p.zCm - region.zFrom) < slack || std::abs(p.zCm - region.zTo) < slack;
}

}  // namespace

TEST(ContourLines, CirclesCloseAndCutCirclesEndOnTheBorder) {
    ScalarGrid grid{-1, 1, -1, 1, 81, 81, {}};
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column)
            grid.values.push_back(grid.R(column) * grid.R(column) + grid.Z(row) * grid.Z(row));
    const std::vector<ContourLine> inner = ContourLines(grid, 0.25);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_TRUE(inner[0].closed);
    EXPECT_EQ(inner[0].points.front().rhoCm, inner[0].points.back().rhoCm);
    EXPECT_EQ(inner[0].points.front().zCm, inner[0].points.back().zCm);
    for (const PlanePoint& p : inner[0].points) EXPECT_NEAR(std::hypot(p.rhoCm, p.zCm), 0.5, 2e-3);
    // Radius 1.2: four arcs, one at each corner, each from border to border.
    const std::vector<ContourLine> cut = ContourLines(grid, 1.44);
    ASSERT_EQ(cut.size(), 4u);
    for (const ContourLine& line : cut) {
        EXPECT_FALSE(line.closed);
        for (const PlanePoint* end : {&line.points.front(), &line.points.back()})
            EXPECT_NEAR(std::max(std::abs(end->rhoCm), std::abs(end->zCm)), 1, 1e-12);
    }
    // A level outside the values: no line.
    EXPECT_TRUE(ContourLines(grid, 3).empty());
    EXPECT_TRUE(ContourLines(grid, std::nan("")).empty());
    // A hole of NaN: lines stop at it rather than crossing it.
    grid.values[std::size_t(40) * 81 + 40] = std::nan("");
    EXPECT_TRUE(ContourLines(grid, 1e-6).empty());
}

TEST(ContourLines, SaddleGivesTwoLinesThatDoNotCross) {
    ScalarGrid grid{-1, 1, -1, 1, 2, 2, {1, -1, -1, 1}};  // corners alternate; centre mean 0
    const std::vector<ContourLine> lines = ContourLines(grid, 0);
    ASSERT_EQ(lines.size(), 2u);
    for (const ContourLine& line : lines) {
        EXPECT_EQ(line.points.size(), 2u);
        EXPECT_FALSE(line.closed);
    }
    // The centre counts as above the level: the two lines cut off the corners below it.
    for (const ContourLine& line : lines) {
        const PlanePoint middle{.rhoCm = (line.points[0].rhoCm + line.points[1].rhoCm) / 2, .zCm = (line.points[0].zCm + line.points[1].zCm) / 2};
        EXPECT_NEAR(std::abs(middle.rhoCm), 0.5, 1e-12);
        EXPECT_NEAR(std::abs(middle.zCm), 0.5, 1e-12);
        EXPECT_LT(middle.rhoCm * middle.zCm, 0);  // at the lower right and upper left corners, where the value is −1
    }
}

// ψ over a region: the sheet's potential at each node, even in R, and NaN
// everywhere when the sheet cannot be built.
TEST(FluxGrid, IsTheSheetsFluxFunctionAtEveryNode) {
    const PlaneRegion region{-12, 12, -40, 40, 7, 9};
    const ScalarGrid psi = FluxGrid(kDefault, region);
    ASSERT_EQ(psi.values.size(), 63u);
    EXPECT_EQ(psi.columns, 7);
    EXPECT_EQ(psi.rows, 9);
    for (int row = 0; row < psi.rows; ++row)
        for (int column = 0; column < psi.columns; ++column) {
            SCOPED_TRACE(::testing::Message() << "R " << psi.R(column) << " Z " << psi.Z(row));
            const double expected = CurrentSheetPotential(kSheet, std::abs(psi.R(column)) / 100, psi.Z(row) / 100).psi;
            EXPECT_NEAR(psi.At(row, column), expected, 1e-15 * std::abs(expected) + 1e-30);
            EXPECT_EQ(psi.At(row, column), psi.At(row, psi.columns - 1 - column));
        }
    EXPECT_EQ(psi.At(4, 3), 0);  // on the axis no flux is enclosed
    for (const Winding bad : {Winding{3420, 0, 60, 1.67, 0.01}, Winding{3420, 1e-323, 60, 1.67, 0.01},
                              Winding{1e300, 8, 60, 1e10, 0.01}}) {
        const ScalarGrid none = FluxGrid(bad, region);
        ASSERT_EQ(none.values.size(), 63u);
        EXPECT_TRUE(std::all_of(none.values.begin(), none.values.end(), [](double v) { return std::isnan(v); }));
    }
}

// The winding's lines are its solenoid's: the same levels traced over the
// same ψ, point for point, wherever its ψ keeps clear of rounding noise; with
// the current reversed, the flux's other sign gives them.
TEST(FieldLines, TheWindingsAreItsSolenoidsAsASystem) {
    Winding reversed = kDefault;
    reversed.current = -reversed.current;
    for (const Winding& w : {kDefault, reversed}) {
        SCOPED_TRACE(w.current);
        const std::vector<ContourLine> winding = FieldLines(w, kRegion, 8);
        const std::vector<ContourLine> system = FieldLines(SystemOf(w), kRegion, 8);
        ASSERT_GE(winding.size(), 16u);
        ASSERT_EQ(winding.size(), system.size());
        for (std::size_t i = 0; i < winding.size(); ++i) {
            EXPECT_EQ(winding[i].closed, system[i].closed);
            EXPECT_EQ(winding[i].points, system[i].points);
        }
    }
}

// Each field line closes on itself or leaves the region at both ends, runs
// along the field (the sheet's B is tangent to it), and the lines stand on
// both sides of the axis alike.
TEST(FieldLines, CloseAndFollowTheField) {
    const int tubes = 8;
    const std::vector<ContourLine> lines = FieldLines(kDefault, kRegion, tubes);
    ASSERT_GE(lines.size(), std::size_t(2 * tubes));
    int left = 0, right = 0, checked = 0;
    for (const ContourLine& line : lines) {
        ASSERT_GE(line.points.size(), 3u);
        if (line.closed) {
            EXPECT_EQ(line.points.front().rhoCm, line.points.back().rhoCm);
            EXPECT_EQ(line.points.front().zCm, line.points.back().zCm);
        } else {
            EXPECT_TRUE(OnBorder(line.points.front(), kRegion));
            EXPECT_TRUE(OnBorder(line.points.back(), kRegion));
        }
        // A field line never crosses the axis: it stays on its side.
        const bool onRight = line.points[0].rhoCm > 0;
        (onRight ? right : left)++;
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const PlanePoint& a = line.points[i - 1];
            const PlanePoint& b = line.points[i];
            EXPECT_EQ(b.rhoCm > 0, onRight);
            const double dr = b.rhoCm - a.rhoCm, dz = b.zCm - a.zCm, length = std::hypot(dr, dz);
            const double r = (a.rhoCm + b.rhoCm) / 2, z = (a.zCm + b.zCm) / 2;
            // Away from the winding, where the field turns within a segment.
            if (length < 1e-3 || std::abs(std::abs(r) - 8) < 1 || i % 7 != 0) continue;
            const SheetField f = CurrentSheetField(kSheet, std::abs(r) / 100, z / 100);
            const double br = r < 0 ? -f.bRho : f.bRho;  // along the picture's R axis
            const double across = std::abs(br * dz - f.bZ * dr) / (std::hypot(br, f.bZ) * length);
            EXPECT_LT(across, 0.03) << "R " << r << " Z " << z;
            ++checked;
        }
    }
    EXPECT_EQ(left, right);
    EXPECT_GT(checked, 100);
    // More tubes, more lines; none when the sheet cannot be built or no tube is asked for.
    EXPECT_GT(FieldLines(kDefault, kRegion, 12).size(), lines.size());
    EXPECT_TRUE(FieldLines(kDefault, kRegion, 0).empty());
    for (const Winding bad : {Winding{3420, 0, 60, 1.67, 0.01}, Winding{3420, 8, 1e-323, 1.67, 0.01},
                              Winding{1e300, 8, 60, 1e10, 0.01}})
        EXPECT_TRUE(FieldLines(bad, kRegion, tubes).empty());
}

// The arrows follow the field's sense: the current runs counter-clockwise
// seen from +Z, so the field points up (+Z) inside the winding and comes back
// down outside it; and each arrow sits on its line.
TEST(FieldLines, ArrowsPointAlongTheField) {
    const std::vector<ContourLine> lines = FieldLines(kDefault, kRegion, 8);
    const std::vector<FieldArrow> arrows = FieldLineArrows(kDefault, lines);
    ASSERT_GE(arrows.size(), lines.size());
    int inside = 0, outside = 0;
    for (const FieldArrow& arrow : arrows) {
        SCOPED_TRACE(::testing::Message() << "R " << arrow.at.rhoCm << " Z " << arrow.at.zCm);
        EXPECT_NEAR(std::hypot(arrow.alongR, arrow.alongZ), 1, 1e-12);
        // On a segment of some line.
        const bool onALine = std::any_of(lines.begin(), lines.end(), [&](const ContourLine& line) {
            for (std::size_t i = 1; i < line.points.size(); ++i) {
                const PlanePoint &a = line.points[i - 1], &b = line.points[i];
                const double cross = (b.rhoCm - a.rhoCm) * (arrow.at.zCm - a.zCm) - (b.zCm - a.zCm) * (arrow.at.rhoCm - a.rhoCm);
                const double along = (b.rhoCm - a.rhoCm) * (arrow.at.rhoCm - a.rhoCm) + (b.zCm - a.zCm) * (arrow.at.zCm - a.zCm);
                const double length2 = (b.rhoCm - a.rhoCm) * (b.rhoCm - a.rhoCm) + (b.zCm - a.zCm) * (b.zCm - a.zCm);
                if (std::abs(cross) <= 1e-9 && along >= -1e-9 && along <= length2 + 1e-9) return true;
            }
            return false;
        });
        EXPECT_TRUE(onALine);
        if (std::abs(arrow.at.zCm) > 1e-9) continue;  // the middle plane, where the field is axial
        if (std::abs(arrow.at.rhoCm) < 8) {
            EXPECT_GT(arrow.alongZ, 0.999);
            ++inside;
        } else {
            EXPECT_LT(arrow.alongZ, -0.999);
            ++outside;
        }
    }
    EXPECT_EQ(inside, 16);  // every line passes through the winding's middle, once
    EXPECT_GE(outside, 2);  // within 20 cm of the axis, the lines nearest the winding come back
    // The opposite current turns them all around.
    const Winding reversed{3420, 8, 60, -1.67, 0.01};
    const std::vector<FieldArrow> back = FieldLineArrows(reversed, lines);
    ASSERT_EQ(back.size(), arrows.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_NEAR(back[i].alongR, -arrows[i].alongR, 1e-12);
        EXPECT_NEAR(back[i].alongZ, -arrows[i].alongZ, 1e-12);
    }
    // No sheet, no arrows.
    EXPECT_TRUE(FieldLineArrows(Winding{3420, 0, 60, 1.67, 0.01}, lines).empty());
}

// The outline of 1 % uniformity lies where |B| is 1 % off the centre's value,
// and encloses the centre.
TEST(UniformityLines, AreWhereTheFieldIsOnePercentOff) {
    const FieldMap& map = DefaultMap();
    const std::vector<ContourLine> lines = UniformityLines(map, 1);
    ASSERT_FALSE(lines.empty());
    const double centre = std::hypot(CurrentSheetField(kSheet, 0, 0).bRho, CurrentSheetField(kSheet, 0, 0).bZ);
    double zOnAxis = 0;
    for (const ContourLine& line : lines)
        for (const PlanePoint& p : line.points) {
            const SheetField f = CurrentSheetField(kSheet, std::abs(p.rhoCm) / 100, p.zCm / 100);
            const double ratio = std::hypot(f.bRho, f.bZ) / centre;
            EXPECT_NEAR(std::abs(ratio - 1), 0.01, 0.002) << "R " << p.rhoCm << " Z " << p.zCm;
            if (std::abs(p.rhoCm) < 0.3) zOnAxis = std::max(zOnAxis, std::abs(p.zCm));
        }
    // On the axis, the ideal solenoid's field falls 1 % short of the centre's
    // where (c+ + c-)/2 = 0.99 c0 with c± = (L/2 ± z)/√((L/2 ± z)² + a²): about 10 cm.
    auto onAxis = [](double z) {
        const double h = 30, a = 8;
        return ((h - z) / std::hypot(h - z, a) + (h + z) / std::hypot(h + z, a)) / (2 * h / std::hypot(h, a));
    };
    EXPECT_NEAR(onAxis(zOnAxis), 0.99, 0.001);
    // A wider band reaches further along the axis.
    double zWider = 0;
    for (const ContourLine& line : UniformityLines(map, 5))
        for (const PlanePoint& p : line.points)
            if (std::abs(p.rhoCm) < 0.3) zWider = std::max(zWider, std::abs(p.zCm));
    EXPECT_GT(zWider, zOnAxis + 5);
}

TEST(UniformityLines, NoneWithoutACentreOrABand) {
    FieldMap noCentre = DefaultMap();
    noCentre.centre.reset();
    EXPECT_TRUE(UniformityLines(noCentre, 1).empty());
    FieldMap missingCentre = DefaultMap();
    missingCentre.centre = Field{};
    EXPECT_TRUE(UniformityLines(missingCentre, 1).empty());
    EXPECT_TRUE(UniformityLines(DefaultMap(), 0).empty());
    EXPECT_TRUE(UniformityLines(DefaultMap(), -1).empty());
    EXPECT_FALSE(UniformityLines(DefaultMap(), 1).empty());
}

// A coil system's models below the command line: the helix sum of its
// solenoids against each single winding's sum, and the coils it refuses; the
// field lines of a Helmholtz and an anti-Helmholtz pair (their symmetry about
// the middle plane and the axis, their levels); the region a system's map
// takes unless told, fitted around every coil.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "models/coil_field.h"
#include "models/field_lines.h"
#include "models/field_map.h"
#include "models/system_helix.h"

namespace trazemo::models {
namespace {

Coil Loop(double radius, double centre, double turns, double current) {
    Coil c;
    c.kind = CoilKind::Loop;
    c.radius = radius;
    c.centre = centre;
    c.turns = turns;
    c.current = current;
    return c;
}

Coil Solenoid(double radius, double length, double centre, double turns, double current) {
    Coil c = Loop(radius, centre, turns, current);
    c.kind = CoilKind::Solenoid;
    c.length = length;
    return c;
}

Coil Thick(double inner, double outer, double length, double centre, double turns, double current) {
    Coil c = Loop(0, centre, turns, current);
    c.kind = CoilKind::Thick;
    c.inner = inner;
    c.outer = outer;
    c.length = length;
    return c;
}

// --- the helix sum of a system -------------------------------------------------

constexpr double kStep = 0.01;  // rad: a few thousand samples a solenoid

TEST(SystemHelix, OneSolenoidIsItsWindingsOwnSum) {
    const Coil coil = Solenoid(0.05, 0.2, 0, 100, 2);
    const Winding winding = WindingOfSolenoid(coil, kStep);
    EXPECT_DOUBLE_EQ(winding.turns, 500);  // N/l per metre
    EXPECT_DOUBLE_EQ(winding.radiusCm, 5);
    EXPECT_DOUBLE_EQ(winding.lengthCm, 20);
    EXPECT_EQ(winding.current, 2);
    const CoilSystem system{{coil}};
    for (const auto& [zo, ro] : {std::pair{0.0, 0.0}, {3.0, 2.0}, {-12.0, -4.0}}) {
        const PlanePoint at{.rhoCm = ro, .zCm = zo};
        const HelixPoint alone = HelixAt(winding, at).Value(), inSystem = SystemHelixAt(system, kStep, at).Value();
        ASSERT_TRUE(alone.field.Whole());
        EXPECT_EQ(*inSystem.field.bz.value, *alone.field.bz.value) << zo << ", " << ro;
        EXPECT_EQ(*inSystem.field.br.value, *alone.field.br.value) << zo << ", " << ro;
        EXPECT_EQ(inSystem.samples, alone.samples);
    }
}

TEST(SystemHelix, TwoSolenoidsAreTheSumOfEachAtItsOwnMiddle) {
    const Coil low = Solenoid(0.05, 0.1, -0.08, 60, 1.5), high = Solenoid(0.03, 0.05, 0.1, 40, -1);
    const CoilSystem system{{low, high}};
    for (const auto& [zo, ro] : {std::pair{0.0, 0.0}, {5.0, 1.0}, {-3.0, -2.5}}) {
        const HelixPoint a = HelixAt(WindingOfSolenoid(low, kStep), {.rhoCm = ro, .zCm = zo + 8}).Value();
        const HelixPoint b = HelixAt(WindingOfSolenoid(high, kStep), {.rhoCm = ro, .zCm = zo - 10}).Value();
        const HelixPoint sum = SystemHelixAt(system, kStep, {.rhoCm = ro, .zCm = zo}).Value();
        ASSERT_TRUE(sum.field.Whole());
        const double bz = *a.field.bz.value + *b.field.bz.value, br = *a.field.br.value + *b.field.br.value,
                     bt = *a.field.bt.value + *b.field.bt.value;
        EXPECT_NEAR(*sum.field.bz.value, bz, 1e-15 * std::fabs(bz) + 1e-18) << zo << ", " << ro;
        EXPECT_NEAR(*sum.field.br.value, br, 1e-15 * std::fabs(br) + 1e-18) << zo << ", " << ro;
        EXPECT_NEAR(*sum.field.b.value, std::sqrt(bt * bt + br * br + bz * bz), 1e-15 * std::fabs(bz) + 1e-18);
        EXPECT_EQ(sum.samples, a.samples + b.samples);
    }
}

struct HelixRefusalCase {
    const char* name;
    CoilSystem system;
    std::optional<HelixRefusal> refusal;
    const char* english;
    const char* spanish;
};
void PrintTo(const HelixRefusalCase& c, std::ostream* out) { *out << c.name; }

class SystemHelixRefusal : public testing::TestWithParam<HelixRefusalCase> {};

TEST_P(SystemHelixRefusal, TheFirstCoilWithoutAHelixAndItsKind) {
    const HelixRefusalCase& c = GetParam();
    const std::optional<HelixRefusal> refusal = HelixRefusalOf(c.system);
    ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
    if (!refusal) return;
    EXPECT_EQ(refusal->coil, c.refusal->coil);
    EXPECT_EQ(refusal->kind, c.refusal->kind);
    EXPECT_EQ(HelixRefusalText(*refusal, Language::English), c.english);
    EXPECT_EQ(HelixRefusalText(*refusal, Language::Spanish), c.spanish);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemHelixRefusal,
    testing::Values(
        HelixRefusalCase{"Solenoids", {{Solenoid(0.05, 0.1, 0, 10, 1), Solenoid(0.02, 0.1, 0.2, 10, 1)}}, {}, "", ""},
        HelixRefusalCase{"LoopSecond",
                         {{Solenoid(0.05, 0.1, 0, 10, 1), Loop(0.05, 0.1, 10, 1)}},
                         HelixRefusal{2, CoilKind::Loop},
                         "the helix model sums solenoids only: coil 2 is a loop",
                         "el modelo de hélice solo suma solenoides: la bobina 2 es una espira"},
        HelixRefusalCase{"ThickFirstOfThree",
                         {{Thick(0.04, 0.06, 0.03, 0, 500, 1), Loop(0.05, 0.1, 10, 1), Solenoid(0.05, 0.1, 0, 10, 1)}},
                         HelixRefusal{1, CoilKind::Thick},
                         "the helix model sums solenoids only: coil 1 is a thick coil",
                         "el modelo de hélice solo suma solenoides: la bobina 1 es una bobina gruesa"}),
    [](const testing::TestParamInfo<HelixRefusalCase>& info) { return std::string(info.param.name); });

// --- the field lines of a pair -------------------------------------------------

constexpr int kTubes = 5;

// z from −15 to 15 cm in 61 rows (z = 0 one of them), R across both sides; the
// loops' wires (R = ±10, z = ±5) fall between the columns.
const PlaneRegion kRegion{-20, 20, -15, 15, 80, 61};

CoilSystem Pair(double upperCurrent) {
    return CoilSystem{{Loop(0.1, -0.05, 10, 1), Loop(0.1, 0.05, 10, upperCurrent)}};
}

// The largest distance from a point of the lines to the nearest point of the
// lines mirrored by (r, z) → (sr·r, sz·z).
double MirrorGap(const std::vector<ContourLine>& lines, double sr, double sz) {
    std::vector<PlanePoint> points;
    for (const ContourLine& line : lines) points.insert(points.end(), line.points.begin(), line.points.end());
    double worst = 0;
    for (const PlanePoint& p : points) {
        double nearest = HUGE_VAL;
        for (const PlanePoint& q : points) nearest = std::min(nearest, std::hypot(sr * q.rhoCm - p.rhoCm, sz * q.zCm - p.zCm));
        worst = std::max(worst, nearest);
    }
    return worst;
}

// The level of ψ each line was drawn at, as k + ½ of kTubes steps of `end`:
// −1 when ψ along the line is not one of them.
int LevelOf(const CoilSystem& system, const ContourLine& line, double end) {
    const PlanePoint& p = line.points[line.points.size() / 2];
    const double psi = *PsiOf(system, p).value;
    const double steps = psi / end * kTubes - 0.5;
    const double k = std::round(steps);
    // Linear interpolation between grid nodes: within a tenth of a step.
    return std::fabs(steps - k) < 0.1 && k >= 0 && k < kTubes ? int(k) : -1;
}

TEST(SystemFieldLines, AHelmholtzPairsLinesAreSymmetricAtItsLevels) {
    const CoilSystem pair = Pair(1);
    const std::vector<ContourLine> lines = FieldLines(pair, kRegion, kTubes);
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(MirrorGap(lines, 1, -1), 1e-9);  // about the middle plane
    EXPECT_LT(MirrorGap(lines, -1, 1), 1e-9);  // about the axis
    // The flux through a coil at its middle, the same for both, sets the steps.
    const double end = *PsiOf(pair, PlanePoint{.rhoCm = 9.5, .zCm = 5}).value;
    EXPECT_NEAR(*PsiOf(pair, PlanePoint{.rhoCm = 9.5, .zCm = -5}).value / end, 1, 1e-12);
    std::vector<int> perLevel(kTubes);
    for (const ContourLine& line : lines) {
        const int k = LevelOf(pair, line, end);
        ASSERT_GE(k, 0);
        ++perLevel[std::size_t(k)];
    }
    // Every level drawn, on both sides of the axis.
    for (int k = 0; k < kTubes; ++k) {
        EXPECT_GE(perLevel[std::size_t(k)], 2) << k;
        EXPECT_EQ(perLevel[std::size_t(k)] % 2, 0) << k;
    }
    // More tubes, more lines.
    EXPECT_GT(FieldLines(pair, kRegion, 2 * kTubes).size(), lines.size());
    EXPECT_TRUE(FieldLines(pair, kRegion, 0).empty());
}

TEST(SystemFieldLines, AnAntiHelmholtzPairsFluxTurnsOverAtItsMiddlePlane) {
    const CoilSystem pair = Pair(-1);
    const std::vector<ContourLine> lines = FieldLines(pair, kRegion, kTubes);
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(MirrorGap(lines, 1, -1), 1e-9);
    EXPECT_LT(MirrorGap(lines, -1, 1), 1e-9);
    const double lower = *PsiOf(pair, PlanePoint{.rhoCm = 9.5, .zCm = -5}).value;
    ASSERT_GT(lower, 0);
    EXPECT_NEAR(*PsiOf(pair, PlanePoint{.rhoCm = 9.5, .zCm = 5}).value / lower, -1, 1e-12);
    // Each sign its own kTubes levels, each on its own side of z = 0.
    std::set<int> below, above;
    for (const ContourLine& line : lines) {
        const bool upper = line.points[line.points.size() / 2].zCm > 0;
        const int k = LevelOf(pair, line, upper ? -lower : lower);
        ASSERT_GE(k, 0) << (upper ? "above" : "below");
        (upper ? above : below).insert(k);
        for (const PlanePoint& p : line.points) EXPECT_EQ(p.zCm > 0, upper);
    }
    EXPECT_EQ(below.size(), std::size_t(kTubes));
    EXPECT_EQ(above.size(), std::size_t(kTubes));
}

// --- the region a system's map takes -----------------------------------------

struct GridCase {
    const char* name;
    CoilSystem system;
};
void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class SystemGridFits : public testing::TestWithParam<GridCase> {};

TEST_P(SystemGridFits, EveryCoilsSectionWithItsMargin) {
    const CoilSystem& system = GetParam().system;
    const PointSet grid = SystemGrid(system);
    ASSERT_TRUE(grid.IsGrid());
    double outer = 0;
    for (const Coil& c : system.coils) outer = std::max({outer, c.radius, c.outer});
    const double margin = 0.6 * outer * 100, eps = 1e-9;
    EXPECT_EQ(grid.Columns(), 121);
    EXPECT_GE(grid.Rows(), 2);
    EXPECT_LE(grid.Rows(), 401);
    // Both sides of the axis alike.
    EXPECT_EQ(grid.ro.from, -grid.ro.to);
    for (const Coil& c : system.coils) {
        SCOPED_TRACE(c.centre);
        const double radius = std::max(c.radius, c.outer) * 100;
        EXPECT_GE(grid.ro.to, radius + margin - eps);
        EXPECT_LE(grid.zo.from, c.Bottom() * 100 - margin + eps);
        EXPECT_GE(grid.zo.to, c.Top() * 100 + margin - eps);
    }
    // No more room than that around the outermost coil.
    EXPECT_NEAR(grid.ro.to, outer * 100 + margin, eps);
    // Rows about as far apart as columns, unless there would be too few or too many.
    const double columnStep = (grid.ro.to - grid.ro.from) / 120, rowStep = (grid.zo.to - grid.zo.from) / (grid.Rows() - 1);
    if (grid.Rows() > 2 && grid.Rows() < 401) {
        EXPECT_NEAR(rowStep / columnStep, 1, 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemGridFits,
    testing::Values(GridCase{"HelmholtzPair", Pair(1)},
                    GridCase{"SolenoidAboveTheOrigin", {{Solenoid(0.04, 0.3, 0.5, 100, 1)}}},
                    GridCase{"ThickCoilAndFarLoop", {{Thick(0.04, 0.12, 0.05, -0.2, 500, 1), Loop(0.02, 0.4, 5, 1)}}},
                    GridCase{"LongStackOfSolenoids",
                             {{Solenoid(0.01, 1, -1, 100, 1), Solenoid(0.01, 1, 0, 100, 1), Solenoid(0.01, 1, 1, 100, 1)}}}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST(SystemGrid, ALongStackTakesTheMostRows) {
    const PointSet grid = SystemGrid({{Solenoid(0.01, 1, -1, 100, 1), Solenoid(0.01, 1, 1, 100, 1)}});
    EXPECT_EQ(grid.Rows(), 401);
}

}  // namespace
}  // namespace trazemo::models

// What the pictures draw, computed here rather than in the plot layer: the
// line of a lab's points and the models along it and at them, the ideal
// curve beside a line on the axis, the field map's lines, the coils' sizes
// in cm, Nagaoka's K around a winding's shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "models/coil_spec_text.h"
#include "models/field_map.h"
#include "models/ideal_curve.h"
#include "models/map_lines.h"
#include "models/measured_curve.h"
#include "models/model_field.h"
#include "models/nagaoka_curve.h"
#include "models/sheet_coefficient.h"
#include "models/sizes_in_cm.h"

using namespace trazemo::models;

namespace {

// A measured point at (Zo, Ro) in cm.
Measurement At(double zoCm, double roCm) { return Measurement{.at = {.rhoCm = roCm, .zCm = zoCm}}; }

MeasurementTable TableOf(std::vector<Measurement> points) {
    MeasurementTable table;
    table.points = std::move(points);
    return table;
}

struct LineCase {
    const char* name;
    std::vector<Measurement> points;
    bool alongZo, fixed;
    double from, to, fixedValue;
};

// The case by its name in test listings and failure messages.
void PrintTo(const LineCase& testCase, std::ostream* os) { *os << testCase.name; }

class MeasuredLines : public testing::TestWithParam<LineCase> {};

TEST_P(MeasuredLines, FollowTheVaryingCoordinate) {
    const LineCase& c = GetParam();
    const MeasuredLine line = LineOf(TableOf(c.points));
    EXPECT_EQ(line.alongZo, c.alongZo);
    EXPECT_EQ(line.fixed, c.fixed);
    EXPECT_EQ(line.from, c.from);
    EXPECT_EQ(line.to, c.to);
    if (c.fixed) {
        EXPECT_EQ(line.fixedValue, c.fixedValue);
    }
}

INSTANTIATE_TEST_SUITE_P(PictureData, MeasuredLines,
                         testing::Values(LineCase{"AlongZo", {At(5, 2), At(-3, 2), At(1, 2)}, true, true, -3, 5, 2},
                                         LineCase{"AlongRo", {At(4, 0), At(4, -6), At(4, 3)}, false, true, -6, 3, 4},
                                         LineCase{"BothVary", {At(0, 0), At(2, 1), At(-1, 3)}, true, false, -1, 2, 0},
                                         LineCase{"OnePoint", {At(7, 1)}, true, true, 7, 7, 1}),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// The curve runs along the points' line with the adjustment: the sheet at
// Zo − offset plus the background; points that do not share the other
// coordinate have none.
TEST(PictureData, TheMeasuredCurveIsTheAdjustedModelAlongTheLine) {
    const Winding w = DefaultWinding();
    const Comparison comparison = ComparisonOf(w, ModelSet::Only(Model::Sheet), Adjustment{2, 0.05});
    const Outcome<std::vector<FieldPoint>> outcome = MeasuredCurve(TableOf({At(-10, 1), At(10, 1), At(0, 1)}), comparison, 5);
    ASSERT_TRUE(outcome.IsFinished());
    const std::vector<FieldPoint>& curve = outcome.Value();
    ASSERT_EQ(curve.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const double zo = -10 + 5.0 * i;
        EXPECT_EQ(curve[std::size_t(i)].at.zCm, zo);
        EXPECT_EQ(curve[std::size_t(i)].at.rhoCm, 1);
        const double expected = *SheetAt(w, PlanePoint{.rhoCm = 1, .zCm = zo - 2}).bz.value + 0.05e-3;
        EXPECT_NEAR(*curve[std::size_t(i)].sheet.bz.value, expected, 1e-15) << zo;
    }
    EXPECT_TRUE(MeasuredCurve(TableOf({At(0, 0), At(2, 1)}), comparison, 5).Value().empty());
    EXPECT_TRUE(MeasuredCurve(TableOf({At(3, 1)}), comparison, 5).Value().empty());  // no line to run along
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(MeasuredCurve(TableOf({At(-10, 1), At(10, 1)}), comparison, 5, stop.get_token()).IsStopped());
}

TEST(PictureData, ThePointsTakeTheBackgroundInTheMeasuredQuantityOnly) {
    FieldPoint point;
    point.sheet = Field{{}, Component::Of(0.001), Component::Of(0.002), Component::Of(0.003)};
    ComparedPoint compared;
    compared.fields = point;
    const std::vector<FieldPoint> fields =
        FieldsWithBackground({compared, compared}, MeasuredQuantity::Bz, Adjustment{0, 0.5});
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_DOUBLE_EQ(*fields[0].sheet.bz.value, 0.0025);
    EXPECT_EQ(*fields[0].sheet.br.value, 0.001);
    EXPECT_EQ(*fields[0].sheet.b.value, 0.003);
    EXPECT_FALSE(fields[0].helix.bz.value);  // a model not computed stays without a value
}

// The formula at 400 points (or the line's count) from end to end of a line
// on the axis, each the model's own value there; none off the axis or across
// it, and no point where the formula has no finite value.
TEST(PictureData, TheIdealCurveFollowsALineOnTheAxis) {
    const Winding w = DefaultWinding();
    const std::vector<AxisCurvePoint> curve = IdealAxisCurve(w, {Axis::Range(-40, 40, 9), Axis::At(0)});
    ASSERT_EQ(curve.size(), 400u);
    EXPECT_EQ(curve.front().zoCm, -40);
    EXPECT_EQ(curve.back().zoCm, 40);
    for (const AxisCurvePoint& p : curve) EXPECT_EQ(p.bz, *IdealAt(w, PlanePoint{.zCm = p.zoCm}).bz.value) << p.zoCm;
    EXPECT_EQ(IdealAxisCurve(w, {Axis::Range(-40, 40, 1001), Axis::At(0)}).size(), 1001u);
    EXPECT_TRUE(IdealAxisCurve(w, {Axis::Range(-40, 40, 9), Axis::At(1)}).empty());
    EXPECT_TRUE(IdealAxisCurve(w, {Axis::At(0), Axis::Range(0, 10, 9)}).empty());
    Winding overflowing = w;
    overflowing.turns = 1e300;
    overflowing.current = 1e300;  // mu0·n·I beyond the double range
    EXPECT_TRUE(IdealAxisCurve(overflowing, {Axis::Range(-40, 40, 9), Axis::At(0)}).empty());
}

// The lines of the map's own source: the system's when it has one; none of
// what is not asked for.
TEST(PictureData, TheMapLinesAreTheMappedSourcesAndOnlyThoseAskedFor) {
    const PointSet grid{Axis::Range(-30, 30, 31), Axis::Range(-20, 20, 21)};
    FieldMap winding = ComputeFieldMap(DefaultWinding(), grid, Model::Sheet, {}).Value();
    ASSERT_TRUE(AddCentre(winding).IsFinished());
    const PlaneRegion region{-20, 20, -30, 30, 120, 180};
    const MapLines lines = MapLinesOf(winding, {region, 12, 1.0});
    EXPECT_EQ(lines.fieldLines.size(), FieldLines(DefaultWinding(), region, 12).size());
    EXPECT_FALSE(lines.fieldLines.empty());
    EXPECT_EQ(lines.arrows.size(), FieldLineArrows(DefaultWinding(), lines.fieldLines).size());
    EXPECT_EQ(lines.uniformity.size(), UniformityLines(winding, 1.0).size());
    EXPECT_FALSE(lines.uniformity.empty());

    const MapLines none = MapLinesOf(winding, {std::nullopt, 12, std::nullopt});
    EXPECT_TRUE(none.fieldLines.empty());
    EXPECT_TRUE(none.arrows.empty());
    EXPECT_TRUE(none.uniformity.empty());

    const SpecReading pair = ReadCoilSpec("anti-helmholtz,radius=10,turns=100", 1);
    ASSERT_TRUE(pair.spec);
    FieldMap system = winding;
    system.system = SystemOf({*pair.spec}, 1);
    system.typedWinding.reset();
    const MapLines systemLines = MapLinesOf(system, {region, 6, std::nullopt});
    const std::vector<ContourLine> expected = FieldLines(system.system, region, 6);
    ASSERT_EQ(systemLines.fieldLines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(systemLines.fieldLines[i].points.size(), expected[i].points.size());
}

TEST(PictureData, ACoilsSizesInCentimetres) {
    const SpecReading thick = ReadCoilSpec("thick,inner=4,outer=6,length=3,turns=500,z=-5", 1);
    ASSERT_TRUE(thick.spec);
    const CoilCm cm = InCentimetres(SystemOf({*thick.spec}, 1).coils.front());
    EXPECT_DOUBLE_EQ(cm.inner, 4);
    EXPECT_DOUBLE_EQ(cm.outer, 6);
    EXPECT_DOUBLE_EQ(cm.length, 3);
    EXPECT_DOUBLE_EQ(cm.centre, -5);
    EXPECT_DOUBLE_EQ(cm.bottom, -6.5);
    EXPECT_DOUBLE_EQ(cm.top, -3.5);
    Winding w = DefaultWinding();  // 3420 turns per metre over 60 cm
    EXPECT_DOUBLE_EQ(PitchCm(w), 100.0 / 3420);
    EXPECT_EQ(WholeTurns(w), 2052);
}

// K from four decades below a square coil (or two below the winding's shape)
// to as far above, 40 samples a decade, each with the approximations' errors.
TEST(PictureData, NagaokasCurveSpansTheWindingsShape) {
    struct Case {
        double shape, from, to;
    };
    for (const Case& c : {Case{0.2667, 1e-2, 1e2}, Case{5000, 1e-2, 1e5}, Case{3e-4, 1e-5, 1e2}}) {
        SCOPED_TRACE(c.shape);
        const NagaokaCurve curve = NagaokaCurveAround(c.shape);
        EXPECT_EQ(curve.k, NagaokaCoefficient(c.shape));
        EXPECT_DOUBLE_EQ(curve.from, c.from);
        EXPECT_DOUBLE_EQ(curve.to, c.to);
        EXPECT_EQ(curve.kAtTo, NagaokaCoefficient(curve.to));
        ASSERT_EQ(curve.samples.size(), std::size_t(std::lround(std::log10(c.to / c.from) * 40)) + 1);
        EXPECT_DOUBLE_EQ(curve.samples.front().shape, c.from);
        EXPECT_NEAR(curve.samples.back().shape / c.to, 1, 1e-12);
        for (const NagaokaSample& s : curve.samples) {
            ASSERT_EQ(s.k, NagaokaCoefficient(s.shape));
            ASSERT_NEAR(s.errorPct[1], std::fabs(WheelerCoefficient(s.shape) / s.k - 1) * 100, 1e-12 * s.errorPct[1]);
            ASSERT_NEAR(s.errorPct[2], std::fabs(1 / s.k - 1) * 100, 1e-12 * s.errorPct[2]);
            ASSERT_LT(s.errorPct[0], 3e-4);  // Lundin's within 3 ppm
        }
    }
}

}  // namespace

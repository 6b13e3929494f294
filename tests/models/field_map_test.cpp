// The field map: the sheet's values over a grid against single-point calls,
// the sheet's symmetries, any model's map point by point with its progress in
// order, the helix's points as the sum on their side of the axis, the missing
// points with their reasons, the centre, and a stop.
#include "models/field_map.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stop_token>
#include <string>
#include <thread>

#include "compute/current_sheet.h"
#include "compute/fast_helix_field.h"
#include "compute/field_inputs.h"
#include "models/model_field.h"
#include "tests/support/expected_messages.h"

using namespace trazemo;
using namespace trazemo::models;

namespace {

const Winding kDefault = DefaultWinding();

PointSet Grid(double zFrom, double zTo, int zCount, double rFrom, double rTo, int rCount) {
    return PointSet{Axis::Range(zFrom, zTo, zCount), Axis::Range(rFrom, rTo, rCount)};
}

Winding WithStep(double step) {
    Winding w = kDefault;
    w.step = step;
    return w;
}

// Two fields are the same: each component's value, or its reason.
void ExpectSameField(const Field& a, const Field& b) {
    const Component Field::*components[] = {&Field::bt, &Field::br, &Field::bz, &Field::b};
    for (const Component Field::*c : components) {
        EXPECT_EQ((a.*c).value, (b.*c).value);
        EXPECT_EQ((a.*c).reason, (b.*c).reason);
    }
}

}  // namespace

// Every point of a grid that meets the sheet, its edges, the axis and both
// sides, against the single-point function.
TEST(FieldMap, SheetValuesAreTheSinglePointField) {
    const PointSet grid = Grid(-36, 36, 13, -12, 12, 7);  // z steps of 6 cm, ρ steps of 4 cm: ±8 and ±30 are on it
    const FieldMap map = ComputeFieldMap(kDefault, grid, Model::Sheet, {}).Value();
    ASSERT_EQ(map.fields.size(), 13u * 7u);
    EXPECT_TRUE(map.Complete());
    EXPECT_EQ(map.model, Model::Sheet);
    const CurrentSheet sheet{0.08, 0.6, 3420 * 1.67};
    int onSheet = 0, onEdge = 0;
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column) {
            const Field& field = map.At(row, column);
            const double zo = grid.zo.Value(row), ro = grid.ro.Value(column);
            SCOPED_TRACE(::testing::Message() << "Zo " << zo << " Ro " << ro);
            const SheetField f = CurrentSheetField(sheet, std::abs(ro) / 100, zo / 100);
            // The sheet has no azimuthal field: its Bt says nothing.
            EXPECT_FALSE(field.bt.value);
            EXPECT_EQ(field.bt.reason, Reason::None);
            if (f.kind == SheetPointKind::OnSheet) {
                ++onSheet;
                EXPECT_FALSE(field.Whole());
                EXPECT_EQ(field.FirstReason(), Reason::OnSheet);
                EXPECT_EQ(field.bz.reason, Reason::OnSheet);
                EXPECT_EQ(field.br.value, f.bRho);  // continuous through the sheet
                EXPECT_FALSE(field.b.value);
            } else if (f.kind == SheetPointKind::OnEdge) {
                ++onEdge;
                EXPECT_FALSE(field.Whole());
                EXPECT_EQ(field.FirstReason(), Reason::SheetEdge);
                EXPECT_EQ(field.br.reason, Reason::SheetEdge);
                EXPECT_FALSE(field.bz.value);
                EXPECT_FALSE(field.b.value);
            } else {
                ASSERT_TRUE(field.br.value && field.bz.value && field.b.value);
                EXPECT_DOUBLE_EQ(*field.br.value, f.bRho);
                EXPECT_DOUBLE_EQ(*field.bz.value, f.bZ);
                EXPECT_DOUBLE_EQ(*field.b.value, std::hypot(f.bRho, f.bZ));
                EXPECT_EQ(field.FirstReason(), Reason::None);
            }
        }
    EXPECT_EQ(onSheet, 2 * 9);  // Ro = ±8 at |Zo| < 30
    EXPECT_EQ(onEdge, 4);
    ASSERT_TRUE(map.centre);
    ASSERT_TRUE(map.centre->bz.value);
    EXPECT_DOUBLE_EQ(*map.centre->bz.value, CurrentSheetField(sheet, 0, 0).bZ);
}

// The sheet is symmetric about its middle plane (Bz even, Br odd in z) and
// about its axis: the point at T = 180° has the field of the one at T = 0.
TEST(FieldMap, SheetMapIsSymmetric) {
    const PointSet grid = Grid(-45, 45, 31, -20, 20, 21);
    const FieldMap map = ComputeFieldMap(kDefault, grid, Model::Sheet, {}).Value();
    const int rows = grid.Rows(), columns = grid.Columns();
    int compared = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Field& p = map.At(row, column);
            const Field& zMirror = map.At(rows - 1 - row, column);
            const Field& rMirror = map.At(row, columns - 1 - column);
            SCOPED_TRACE(::testing::Message() << "Zo " << grid.zo.Value(row) << " Ro " << grid.ro.Value(column));
            EXPECT_FALSE(p.Whole());  // no Bt: never whole
            ASSERT_EQ(p.b.value.has_value(), zMirror.b.value.has_value());
            ASSERT_EQ(p.b.value.has_value(), rMirror.b.value.has_value());
            if (!p.b.value) continue;
            const double tolerance = 1e-12 * *p.b.value + 1e-18;
            EXPECT_NEAR(*p.bz.value, *zMirror.bz.value, tolerance);
            EXPECT_NEAR(*p.br.value, -*zMirror.br.value, tolerance);
            EXPECT_NEAR(*p.bz.value, *rMirror.bz.value, tolerance);
            EXPECT_NEAR(*p.br.value, *rMirror.br.value, tolerance);
            EXPECT_NEAR(*p.b.value, *rMirror.b.value, tolerance);
            ++compared;
        }
    EXPECT_GT(compared, 31 * 21 - 2 * 31);  // all but a column on each side at most
}

// Each model's map holds the model's field at each point, row by row, with a
// progress step after each point, in order, and the model at the centre.
TEST(FieldMap, EveryPointIsTheModelAloneWithProgressInOrder) {
    const PointSet grid = Grid(-45, 45, 7, -20, 20, 9);
    for (const Model model : {Model::Sheet, Model::Helix}) {
        SCOPED_TRACE(NamesOf(model).id);
        const Winding winding = WithStep(0.1);
        std::vector<std::int64_t> steps;
        const FieldMap map = ComputeFieldMap(winding, grid, model, {}, [&](std::int64_t done, std::int64_t total) {
            EXPECT_EQ(total, 63);
            steps.push_back(done);
        }).Value();
        ASSERT_EQ(steps.size(), 63u);
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], std::int64_t(i + 1));
        ASSERT_EQ(map.fields.size(), 63u);
        EXPECT_TRUE(map.Complete());
        EXPECT_EQ(map.model, model);
        for (std::int64_t i = 0; i < grid.Count(); ++i) {
            SCOPED_TRACE(::testing::Message() << "Zo " << grid.ZoAt(i) << " Ro " << grid.RoAt(i));
            ExpectSameField(map.fields[std::size_t(i)], FieldAt(model, winding, {.rhoCm = grid.RoAt(i), .zCm = grid.ZoAt(i)}));
        }
        ASSERT_TRUE(map.centre);
        ExpectSameField(*map.centre, FieldAt(model, winding, {.rhoCm = 0, .zCm = 0}));
    }
}

// The helix at one point is the calculator's sum there, turned into the
// physical components of the point's own side of the axis.
TEST(FieldMap, HelixPointIsTheSumOnItsSide) {
    const Winding winding = WithStep(0.05);
    for (const double zo : {-40.0, 0.0, 25.0})
        for (const double ro : {-12.0, -3.0, 0.0, 5.0, 12.0}) {
            SCOPED_TRACE(::testing::Message() << "Zo " << zo << " Ro " << ro);
            const HelixPoint point = HelixAt(winding, {.rhoCm = ro, .zCm = zo}).Value();
            FastSumOptions oneThread;
            oneThread.threads = 1;
            const HelixFieldResult reference = IntegrateHelixFieldFast(
                HelixSumInputsAsTyped(3420, 8, 60, 1.67, ro, zo, 0.05), nullptr, oneThread);
            ASSERT_TRUE(point.field.Whole());
            const double side = ro < 0 ? -1 : 1;  // outward radial direction along y
            EXPECT_EQ(*point.field.br.value, side * reference.By);
            EXPECT_EQ(*point.field.bt.value, -side * reference.Bx);
            EXPECT_EQ(*point.field.bz.value, reference.Bz);
            EXPECT_EQ(*point.field.b.value, reference.B);
            EXPECT_EQ(point.samples, reference.samples);
            EXPECT_EQ(AlongFixedAxis(*point.field.br.value, ro), reference.By);
        }
}

TEST(FieldMap, HelixFaultIsAMissingPointWithItsReason) {
    // One turn per metre and a step of one turn put the first sample at z = 1 m
    // on the axis: with a 1 m winding of no radius, Zo = 50 cm is exactly there.
    const Winding winding{1, 0, 100, 1, 6.283185308};
    const HelixPoint point = HelixAt(winding, {.rhoCm = 0, .zCm = 50}).Value();
    EXPECT_FALSE(point.field.bt.value);
    EXPECT_EQ(point.field.bt.reason, Reason::DivisionByZero);
    EXPECT_EQ(point.field.FirstReason(), Reason::DivisionByZero);
    EXPECT_STREQ(ReasonText(point.field.FirstReason(), Language::English), expected::kDivisionByZero);
    for (const Component* c : {&point.field.br, &point.field.bz, &point.field.b}) EXPECT_FALSE(c->value);
    EXPECT_EQ(point.samples, 0);
    // The point before it sums without a fault.
    EXPECT_TRUE(HelixAt(winding, {.rhoCm = 0, .zCm = 40}).Value().field.Whole());
}

// A map whose points came from elsewhere gets the model's centre.
TEST(FieldMap, AddCentreCompletesAMapCollectedElsewhere) {
    for (const Model model : {Model::Sheet, Model::Helix}) {
        SCOPED_TRACE(NamesOf(model).id);
        FieldMap map = MapOf(RequestOf(WithStep(0.1), Grid(-5, 5, 2, -1, 1, 2), ModelSet::Only(model)), model);
        ASSERT_TRUE(AddCentre(map).IsFinished());
        ASSERT_TRUE(map.centre);
        ExpectSameField(*map.centre, FieldAt(model, WithStep(0.1), {.rhoCm = 0, .zCm = 0}));
        ASSERT_TRUE(map.centre->bz.value);
        EXPECT_GT(*map.centre->bz.value, 0.0069);  // about 6.9 mT inside the middle of the winding
    }
    // A stop requested beforehand leaves the helix's map without one.
    std::stop_source source;
    source.request_stop();
    FieldMap map = MapOf(RequestOf(WithStep(0.1), Grid(-5, 5, 2, -1, 1, 2), ModelSet::Only(Model::Helix)), Model::Helix);
    EXPECT_TRUE(AddCentre(map, source.get_token()).IsStopped());
    EXPECT_FALSE(map.centre);
}

// A stop ends the map at once: no point after it, stopped.
TEST(FieldMap, AStopEndsTheMapAtOnce) {
    const PointSet grid = Grid(-45, 45, 31, -20, 20, 21);
    for (const Model model : {Model::Sheet, Model::Helix}) {
        SCOPED_TRACE(NamesOf(model).id);
        std::stop_source source;
        std::int64_t last = 0;
        const Outcome<FieldMap> map =
            ComputeFieldMap(WithStep(0.1), grid, model, source.get_token(), [&](std::int64_t done, std::int64_t) {
                last = done;
                if (done == 40) source.request_stop();
            });
        EXPECT_TRUE(map.IsStopped());
        EXPECT_EQ(last, 40);
    }
}

// A helix map at a step that would take hours, stopped from another thread.
TEST(FieldMap, AStopFromAnotherThreadEndsAHelixMap) {
    std::stop_source source;
    std::jthread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        source.request_stop();
    });
    std::int64_t delivered = 0;
    const Outcome<FieldMap> map = ComputeFieldMap(WithStep(1e-6), Grid(-45, 45, 3, -20, 20, 3), Model::Helix,
                                                  source.get_token(), [&](std::int64_t, std::int64_t) { ++delivered; });
    EXPECT_TRUE(map.IsStopped());
    EXPECT_EQ(delivered, 0);
}

// The one pipeline: every point of a line or a grid by every model asked for,
// handed over in order with the values each point has alone (whose values
// models_test checks against the compute library); a grid's points row by
// row, Zo rows, Ro fastest; and a requested stop, from the delivery or from
// another thread in the middle of a long sum, ends the run.
#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "models/field_run.h"
#include "models/model_field.h"
#include "models/stop.h"
#include "tests/models/csv_run.h"

using namespace trazemo::models;
using namespace trazemo::models::tests;

namespace {

struct GridCase {
    ModelSet models;
    bool relative;
    PointSet grid;
    std::vector<std::string> zoTexts, roTexts;  // the grid's coordinates, as the CSV writes them
};

// Zo = ±30 cm are the winding's ends and Ro = ±8 cm its radius: the sheet's
// edge and the sheet itself lie on these grids, on both sides of the axis.
const GridCase kGrids[] = {
    {ModelSet::Only(Model::Helix), false, {Axis::Range(-20, 20, 3), Axis::Range(-12, 12, 4)},
     {"-20", "0", "20"}, {"-12", "-4", "4", "12"}},
    {ModelSet::Only(Model::Sheet), false, {Axis::Range(-30, 30, 3), Axis::Range(-8, 16, 4)},
     {"-30", "0", "30"}, {"-8", "0", "8", "16"}},
    {ModelSet::All(), true, {Axis::Range(30, -30, 3), Axis::Range(16, -8, 4)},
     {"30", "0", "-30"}, {"16", "8", "0", "-8"}},
};

// A winding whose helix takes minutes at a point: the default one at a step
// of a microradian, about 1.3·10^10 samples.
Winding SlowWinding() {
    Winding w = DefaultWinding();
    w.step = 1e-6;
    return w;
}

// Requests a stop from another thread a moment after it starts.
class StopSoon {
public:
    StopSoon()
        : thread_([this] {
              std::this_thread::sleep_for(std::chrono::milliseconds(200));
              source_.request_stop();
          }) {}
    std::stop_token Token() const { return source_.get_token(); }

private:
    std::stop_source source_;
    std::jthread thread_;
};

}  // namespace

TEST(FieldRun, EachLineOfAGridIsThatOfThePointAlone) {
    const Winding winding = CoarseWinding();
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(CsvHeader({c.models, c.relative, true}));
        const CsvColumns columns{c.models, c.relative, true};
        const std::vector<std::string> lines = CsvLines(winding, c.grid, columns);
        ASSERT_EQ(lines.size(), 1 + c.zoTexts.size() * c.roTexts.size());
        std::size_t line = 1;
        for (const std::string& zo : c.zoTexts)
            for (const std::string& ro : c.roTexts) {
                SCOPED_TRACE("Zo = " + zo + ", Ro = " + ro);
                const std::vector<std::string> cells = SplitCsv(lines[line]);
                ASSERT_GE(cells.size(), 2u);
                EXPECT_EQ(cells[0], zo);  // row by row, Ro fastest
                EXPECT_EQ(cells[1], ro);
                const std::vector<std::string> alone =
                    CsvLines(winding, PointSet::Point(std::stod(zo), std::stod(ro)), columns);
                ASSERT_EQ(alone.size(), 2u);
                EXPECT_EQ(lines[0], alone[0]);  // the same header
                EXPECT_EQ(lines[line], alone[1]);
                ++line;
            }
    }
}

// The sheet's missing points with their reasons, in words in the CSV.
TEST(FieldRun, ReasonsOfMissingPoints) {
    const std::vector<std::string> lines = CsvLines(
        DefaultWinding(), {Axis::Range(-30, 0, 2), Axis::Range(-8, 8, 2)}, CsvColumns{ModelSet::Only(Model::Sheet)});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "zo_cm,ro_cm,br_sheet_mT,bz_sheet_mT,b_sheet_mT");
    for (const std::size_t edge : {1u, 2u})
        EXPECT_EQ(SplitCsv(lines[edge]).at(2), "at the edge of the current sheet: Br diverges");
    for (const std::size_t onSheet : {3u, 4u}) {
        EXPECT_EQ(SplitCsv(lines[onSheet]).at(3), "on the current sheet: Bz jumps across it");
        EXPECT_EQ(SplitCsv(lines[onSheet]).at(4), "");
    }
}

TEST(FieldRun, PointsComputedInParallelArriveInOrderWithTheirOwnValues) {
    const Winding winding = CoarseWinding(0.1);
    const FieldRequest request = RequestOf(winding, {Axis::Range(-45, 45, 19), Axis::At(0)}, ModelSet::Only(Model::Helix));
    std::vector<std::int64_t> order;
    std::vector<FieldPoint> points;
    ASSERT_TRUE(ComputeFields(request, {}, [&](std::int64_t index, const FieldPoint& point) {
        order.push_back(index);
        points.push_back(point);
    }).IsFinished());
    ASSERT_EQ(order.size(), 19u);
    for (int i = 0; i < 19; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(order[i], i);
        EXPECT_EQ(points[i].at.zCm, request.points.zo.Value(i));
        EXPECT_EQ(points[i].at.rhoCm, 0);
        const HelixPoint alone = HelixAt(winding, {.rhoCm = 0, .zCm = request.points.zo.Value(i)}).Value();
        ASSERT_TRUE(points[i].helix.Whole() && alone.field.Whole());
        EXPECT_EQ(points[i].helix.bz.value, alone.field.bz.value);
        EXPECT_EQ(points[i].helix.br.value, alone.field.br.value);
        EXPECT_EQ(points[i].helixSamples, alone.samples);
        // Only the models asked for.
        EXPECT_FALSE(points[i].sheet.bz.value);
        EXPECT_FALSE(points[i].ideal.bz.value);
    }
}

// A long line of the quick models, handed out in blocks, still arrives point
// by point in order, each with the value it has alone.
TEST(FieldRun, QuickModelsArriveInOrderAcrossBlocks) {
    const Winding winding = DefaultWinding();
    const FieldRequest request = RequestOf(winding, {Axis::Range(-50, 50, 1001), Axis::At(3)},
                               ModelSet::Only(Model::Sheet).With(Model::Ideal));
    std::int64_t next = 0;
    ASSERT_TRUE(ComputeFields(request, {}, [&](std::int64_t index, const FieldPoint& point) {
        ASSERT_EQ(index, next++);
        const double zo = request.points.zo.Value(int(index));
        EXPECT_EQ(point.at.zCm, zo);
        EXPECT_EQ(point.at.rhoCm, 3);
        const Field alone = SheetAt(winding, {.rhoCm = 3, .zCm = zo});
        EXPECT_EQ(point.sheet.bz.value, alone.bz.value) << index;
        EXPECT_EQ(point.sheet.br.value, alone.br.value) << index;
        EXPECT_FALSE(point.helix.bz.value);  // not asked for
        EXPECT_FALSE(point.ideal.bz.value);  // off the axis: nothing
        EXPECT_EQ(point.helixSamples, 0);
    }).IsFinished());
    EXPECT_EQ(next, 1001);
}

// A stop requested while a point is delivered: that point is the last one,
// whatever the models (the quick ones go in blocks) and wherever it falls.
TEST(FieldRun, AStopFromTheDeliveryEndsTheRunAtThatPoint) {
    struct Case {
        const char* name;
        ModelSet models;
        int count;
        std::int64_t stopAfter;
    };
    const Case cases[] = {
        {"helix, early", ModelSet::Only(Model::Helix), 19, 1},
        {"helix, late", ModelSet::Only(Model::Helix), 19, 17},
        {"sheet, within the first block", ModelSet::Only(Model::Sheet), 1000, 10},
        {"sheet, within a later block", ModelSet::Only(Model::Sheet), 1000, 300},
        {"sheet and ideal, within the last block", ModelSet::Only(Model::Sheet).With(Model::Ideal), 1000, 900},
        {"sheet, a line of one block", ModelSet::Only(Model::Sheet), 100, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldRequest request = RequestOf(CoarseWinding(0.1), {Axis::Range(-45, 45, c.count), Axis::At(2)}, c.models);
        std::stop_source source;
        std::int64_t delivered = 0;
        const Outcome<> run = ComputeFields(request, source.get_token(), [&](std::int64_t index, const FieldPoint&) {
            EXPECT_EQ(index, delivered);
            ++delivered;
            if (delivered == c.stopAfter) source.request_stop();
        });
        EXPECT_TRUE(run.IsStopped());
        EXPECT_EQ(delivered, c.stopAfter);
    }
}

TEST(FieldRun, AStopRequestedBeforehandDeliversNothing) {
    std::stop_source source;
    source.request_stop();
    for (const ModelSet models : {ModelSet::Only(Model::Helix), ModelSet::All(), ModelSet::Only(Model::Sheet)}) {
        int delivered = 0;
        EXPECT_TRUE(ComputeFields(RequestOf(CoarseWinding(), {Axis::Range(-45, 45, 7), Axis::At(0)}, models),
                                   source.get_token(), [&](std::int64_t, const FieldPoint&) { ++delivered; }).IsStopped());
        EXPECT_EQ(delivered, 0);
    }
}

// A sum that would take minutes, at one point (on every core) and along a
// line (a point on each core), is stopped from another thread inside the
// sums: nothing is delivered. Only ctest's timeout guards the time.
TEST(FieldRun, AStopFromAnotherThreadEndsALongSum) {
    const PointSet sets[] = {PointSet::Point(0, 0), {Axis::Range(-10, 10, 5), Axis::At(0)}};
    for (const PointSet& points : sets) {
        SCOPED_TRACE(points.Count());
        const StopSoon stop;
        int delivered = 0;
        EXPECT_TRUE(ComputeFields(RequestOf(SlowWinding(), points, ModelSet::All()), stop.Token(),
                                   [&](std::int64_t, const FieldPoint&) { ++delivered; }).IsStopped());
        EXPECT_EQ(delivered, 0);
    }
}

// The helix sum itself stops once a stop is requested, with or without a
// step callback of its own: the stop inside the sum does not leave it.
TEST(FieldRun, TheHelixSumStopsWhenAsked) {
    for (const bool counting : {false, true}) {
        SCOPED_TRACE(counting ? "with a step callback" : "without");
        const StopSoon stop;
        SumControl control;
        control.threads = 0;
        control.stop = stop.Token();
        if (counting) control.onStep = [] {};
        Outcome<HelixPoint> sum = Outcome<HelixPoint>::Finished();
        EXPECT_NO_THROW(sum = HelixAt(SlowWinding(), {.rhoCm = 0, .zCm = 0}, control));
        EXPECT_TRUE(sum.IsStopped());
    }
}

// The winding and the system of its one solenoid are one source: at points
// inside, on the sheet, at its edge, outside and on the axis every model
// gives the same Field, each component's value bit for bit and its reason.
// And a system's sheet says per component what is missing, as the winding's.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "models/coil_field.h"
#include "models/model_field.h"
#include "models/system_helix.h"
#include "models/winding.h"

namespace trazemo::models {
namespace {

// 8 cm by 60 cm at 1000 turns per metre: the edge at ρ = 8 cm, z = ±30 cm.
constexpr Winding kWinding{1000, 8, 60, 2.5, 0.1};

struct PointCase {
    const char* name;
    PlanePoint at;
    Reason sheetReason;  // the reason the sheet gives there (None: every component a value)
};
void PrintTo(const PointCase& c, std::ostream* out) { *out << c.name; }

const PointCase kPoints[] = {
    {"inside", {.rhoCm = 3, .zCm = 12}, Reason::None},
    {"inside_at_180_degrees", {.rhoCm = -5, .zCm = -20}, Reason::None},
    {"on_the_sheet", {.rhoCm = 8, .zCm = 10}, Reason::OnSheet},
    {"at_the_edge", {.rhoCm = 8, .zCm = 30}, Reason::SheetEdge},
    {"at_the_lower_edge_at_180_degrees", {.rhoCm = -8, .zCm = -30}, Reason::SheetEdge},
    {"outside", {.rhoCm = 15, .zCm = 45}, Reason::None},
    {"on_the_axis_inside", {.rhoCm = 0, .zCm = 7}, Reason::None},
    {"on_the_axis_beyond_the_end", {.rhoCm = 0, .zCm = -50}, Reason::None},
};

void ExpectSameComponent(const Component& system, const Component& winding, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(system.value.has_value(), winding.value.has_value());
    if (system.value && winding.value) {
        EXPECT_EQ(*system.value, *winding.value);  // bit for bit
    }
    EXPECT_EQ(system.reason, winding.reason);
}

void ExpectSameField(const Field& system, const Field& winding) {
    ExpectSameComponent(system.bt, winding.bt, "Bt");
    ExpectSameComponent(system.br, winding.br, "Br");
    ExpectSameComponent(system.bz, winding.bz, "Bz");
    ExpectSameComponent(system.b, winding.b, "|B|");
}

class WindingIsItsSystem : public testing::TestWithParam<PointCase> {};

TEST_P(WindingIsItsSystem, SheetGivesTheSameField) {
    const PointCase& c = GetParam();
    const Field winding = SheetAt(kWinding, c.at);
    ExpectSameField(SheetFieldOf(SystemOf(kWinding), c.at), winding);
    // The point is where the table says: the sheet's reason is there.
    EXPECT_EQ(winding.FirstReason(), c.sheetReason);
}

TEST_P(WindingIsItsSystem, IdealGivesTheSameField) {
    const PointCase& c = GetParam();
    ExpectSameField(IdealFieldOf(SystemOf(kWinding), c.at), IdealAt(kWinding, c.at));
}

TEST_P(WindingIsItsSystem, HelixGivesTheSameFieldAndSamples) {
    const PointCase& c = GetParam();
    const HelixPoint winding = HelixAt(kWinding, c.at).Value();
    const HelixPoint system = SystemHelixAt(SystemOf(kWinding), kWinding.step, c.at).Value();
    ExpectSameField(system.field, winding.field);
    EXPECT_EQ(system.samples, winding.samples);
    EXPECT_GT(winding.samples, 0);
}

INSTANTIATE_TEST_SUITE_P(Points, WindingIsItsSystem, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<PointCase>& info) { return info.param.name; });

// A sum reports per component: a component is missing only where one coil's
// is, with that coil's reason, |B| with it only where a coil says so itself.
Coil LoopAt(double radius, double centre) {
    Coil loop;
    loop.kind = CoilKind::Loop;
    loop.radius = radius;
    loop.centre = centre;
    loop.turns = 10;
    loop.current = 1;
    return loop;
}

// The winding's solenoid and a loop of radius 20 cm at z = 50 cm.
CoilSystem WindingAndLoop() {
    CoilSystem system = SystemOf(kWinding);
    system.coils.push_back(LoopAt(0.2, 0.5));
    return system;
}

TEST(SystemSheet, ASolenoidsEdgeInASumLeavesOnlyBrWithItsReason) {
    const Field field = SheetFieldOf(WindingAndLoop(), PlanePoint{.rhoCm = 8, .zCm = 30});
    EXPECT_EQ(field.br.reason, Reason::SheetEdge);
    EXPECT_FALSE(field.br.value);
    EXPECT_FALSE(field.bz.value);
    EXPECT_EQ(field.bz.reason, Reason::None);
    EXPECT_FALSE(field.b.value);
    EXPECT_EQ(field.b.reason, Reason::None);
}

TEST(SystemSheet, ASolenoidsSheetInASumKeepsBrsValue) {
    const PlanePoint at{.rhoCm = 8, .zCm = 10};
    const Field field = SheetFieldOf(WindingAndLoop(), at);
    const Field alone = SheetFieldOf(SystemOf(kWinding), at), loop = SheetFieldOf(CoilSystem{{LoopAt(0.2, 0.5)}}, at);
    ASSERT_TRUE(field.br.value && alone.br.value && loop.br.value);
    EXPECT_DOUBLE_EQ(*field.br.value, *alone.br.value + *loop.br.value);
    EXPECT_EQ(field.bz.reason, Reason::OnSheet);
    EXPECT_FALSE(field.b.value);
    EXPECT_EQ(field.b.reason, Reason::None);
}

TEST(SystemSheet, ALoopsWireLeavesEveryComponentWithItsReason) {
    const Field field = SheetFieldOf(WindingAndLoop(), PlanePoint{.rhoCm = 20, .zCm = 50});
    for (const Component* c : {&field.br, &field.bz, &field.b}) {
        EXPECT_FALSE(c->value);
        EXPECT_EQ(c->reason, Reason::OnLoop);
    }
}

}  // namespace
}  // namespace trazemo::models

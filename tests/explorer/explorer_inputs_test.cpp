#include "explorer/explorer_inputs.h"

#include <gtest/gtest.h>

#include <limits>

#include "compute/window_defaults.h"
#include "explorer/convergence_tab.h"
#include "explorer/map_region.h"
#include "explorer/profile_tab.h"

namespace {

namespace models = trazemo::models;
using trazemo::explorer::InputField;
using trazemo::explorer::InputsProblem;

TEST(ExplorerInputs, StartFromTheCalculatorsDefaults) {
    const models::Winding d = models::DefaultWinding();
    EXPECT_EQ(d.turns, 3420);
    EXPECT_EQ(d.radiusCm, 8);
    EXPECT_EQ(d.lengthCm, 60);
    EXPECT_EQ(d.current, 1.67);
    EXPECT_EQ(d.step, 0.01);
    EXPECT_TRUE(InputsProblem(d).text.isEmpty());
}

struct ProblemCase {
    const char* name;
    models::Winding inputs;
    const char* problem;  // a word the Spanish text must hold; nullptr: valid
    InputField field;     // the field marked for it
};

// The case by its name in test listings and failure messages.
void PrintTo(const ProblemCase& testCase, std::ostream* os) { *os << testCase.name; }

class InputsProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(InputsProblems, AreNamedInSpanish) {
    const ProblemCase& c = GetParam();
    const trazemo::explorer::InputsFault fault = InputsProblem(c.inputs);
    EXPECT_EQ(fault.field, c.field);
    if (!c.problem) {
        EXPECT_TRUE(fault.text.isEmpty()) << fault.text.toStdString();
        return;
    }
    EXPECT_TRUE(fault.text.contains(QString::fromUtf8(c.problem))) << fault.text.toStdString();
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, InputsProblems,
    testing::Values(ProblemCase{"zero_current_is_fine", {3420, 8, 60, 0, 0.01}, nullptr, InputField::None},
                    ProblemCase{"negative_current_is_fine", {3420, 8, 60, -2, 0.01}, nullptr, InputField::None},
                    ProblemCase{"zero_turns", {0, 8, 60, 1, 0.01}, "vueltas", InputField::Turns},
                    ProblemCase{"negative_radius", {3420, -8, 60, 1, 0.01}, "radio", InputField::Radius},
                    ProblemCase{"zero_length", {3420, 8, 0, 1, 0.01}, "longitud", InputField::Length},
                    ProblemCase{"nan_length", {3420, 8, kNaN, 1, 0.01}, "longitud", InputField::Length},
                    ProblemCase{"infinite_current", {3420, 8, 60, kInf, 0.01}, "corriente", InputField::Current},
                    ProblemCase{"zero_step", {3420, 8, 60, 1, 0}, "paso", InputField::Step},
                    ProblemCase{"radius_zero_in_metres", {3420, 1e-323, 60, 1, 0.01}, "radio", InputField::Radius},
                    ProblemCase{"length_zero_in_metres", {3420, 8, 1e-323, 1, 0.01}, "longitud", InputField::Length},
                    ProblemCase{"surface_current_overflows", {1e300, 8, 1e-298, 1e10, 0.5}, "se desborda", InputField::Current},
                    // 2π·3420·0.6/1e-6 ≈ 1.3e10 samples a point
                    ProblemCase{"step_far_too_fine", {3420, 8, 60, 1, 1e-6}, "millones de muestras", InputField::Step},
                    ProblemCase{"fine_step_within_reach", {3420, 8, 60, 1, 1e-3}, nullptr, InputField::None}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

TEST(ExplorerInputs, GiveTheModelsTheProbesLineAndSweep) {
    const models::Winding inputs{1000, 5, 20, 2.5, 0.02};
    const models::FieldRequest line = trazemo::explorer::LineThroughProbe(inputs, {.rhoCm = -3, .zCm = 12.5}, false, 5);
    EXPECT_EQ(line.typedWinding->turns, 1000);
    EXPECT_EQ(line.typedWinding->radiusCm, 5);
    EXPECT_EQ(line.typedWinding->lengthCm, 20);
    EXPECT_EQ(line.system.coils[0].current, 2.5);
    EXPECT_EQ(line.typedWinding->step, 0.02);
    EXPECT_EQ(line.points.Count(), 5);
    EXPECT_EQ(line.points.ZoAt(3), 12.5);
    EXPECT_FALSE(line.points.zo.swept);
    const trazemo::explorer::MapExtent extent = trazemo::explorer::MapExtentOf(inputs);
    EXPECT_EQ(line.points.RoAt(0), -extent.r);
    EXPECT_EQ(line.points.RoAt(4), extent.r);
    EXPECT_TRUE(line.models.helix && line.models.sheet && line.models.ideal);

    const models::ConvergenceRequest sweep = trazemo::explorer::ConvergenceAt(inputs, {.rhoCm = -3, .zCm = 12.5});
    EXPECT_EQ(sweep.at.zCm, 12.5);
    EXPECT_EQ(sweep.at.rhoCm, -3);
    EXPECT_EQ(sweep.steps.from, 1);  // max(1, 10 * 0.02)
    EXPECT_EQ(sweep.steps.to, 0.002);
    EXPECT_EQ(sweep.steps.count, 12);
}

}  // namespace

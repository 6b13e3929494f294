#include "explorer/explorer_inputs.h"

#include <gtest/gtest.h>

#include <limits>

#include "compute/window_defaults.h"

namespace {

using trazemo::explorer::DefaultInputs;
using trazemo::explorer::ExplorerInputs;
using trazemo::explorer::InputsProblem;

TEST(ExplorerInputs, StartFromTheCalculatorsDefaults) {
    const ExplorerInputs d = DefaultInputs();
    EXPECT_EQ(d.winding.turns, 3420);
    EXPECT_EQ(d.winding.radiusCm, 8);
    EXPECT_EQ(d.winding.lengthCm, 60);
    EXPECT_EQ(d.winding.current, 1.67);
    EXPECT_EQ(d.step, 0.01);
    EXPECT_TRUE(InputsProblem(d).isEmpty());
}

struct ProblemCase {
    const char* name;
    ExplorerInputs inputs;
    const char* problem;  // a word the Spanish text must hold; nullptr: valid
};

class InputsProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(InputsProblems, AreNamedInSpanish) {
    const ProblemCase& c = GetParam();
    const QString problem = InputsProblem(c.inputs);
    if (!c.problem) {
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        return;
    }
    EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, InputsProblems,
    testing::Values(ProblemCase{"zero_current_is_fine", {{3420, 8, 60, 0}, 0.01}, nullptr},
                    ProblemCase{"negative_current_is_fine", {{3420, 8, 60, -2}, 0.01}, nullptr},
                    ProblemCase{"zero_turns", {{0, 8, 60, 1}, 0.01}, "vueltas"},
                    ProblemCase{"negative_radius", {{3420, -8, 60, 1}, 0.01}, "radio"},
                    ProblemCase{"zero_length", {{3420, 8, 0, 1}, 0.01}, "longitud"},
                    ProblemCase{"nan_length", {{3420, 8, kNaN, 1}, 0.01}, "longitud"},
                    ProblemCase{"infinite_current", {{3420, 8, 60, kInf}, 0.01}, "corriente"},
                    ProblemCase{"zero_step", {{3420, 8, 60, 1}, 0}, "paso"},
                    ProblemCase{"radius_zero_in_metres", {{3420, 1e-323, 60, 1}, 0.01}, "radio"},
                    ProblemCase{"length_zero_in_metres", {{3420, 8, 1e-323, 1}, 0.01}, "longitud"},
                    ProblemCase{"surface_current_overflows", {{1e300, 8, 1e-298, 1e10}, 0.5}, "se desborda"},
                    // 2π·3420·0.6/1e-6 ≈ 1.3e10 samples a point
                    ProblemCase{"step_far_too_fine", {{3420, 8, 60, 1}, 1e-6}, "millones de muestras"},
                    ProblemCase{"fine_step_within_reach", {{3420, 8, 60, 1}, 1e-3}, nullptr}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

TEST(ExplorerInputs, GiveTheProfileToolsOptionsAtTheProbe) {
    const ExplorerInputs inputs{{1000, 5, 20, 2.5}, 0.02};
    const trazemo::profile::ProfileOptions o = ProfileOptionsOf(inputs, {12.5, -3});
    EXPECT_EQ(o.turns, 1000);
    EXPECT_EQ(o.radiusCm, 5);
    EXPECT_EQ(o.lengthCm, 20);
    EXPECT_EQ(o.current, 2.5);
    EXPECT_EQ(o.step, 0.02);
    EXPECT_EQ(o.PointCount(), 1);
    EXPECT_EQ(o.ZoAt(0), 12.5);
    EXPECT_EQ(o.RoAt(0), -3);
    EXPECT_TRUE(o.models.helix && o.models.sheet && o.models.ideal);
}

}  // namespace

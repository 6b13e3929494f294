// The toolkit layer: the progress bar.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "tests/support/message_recorder.h"
#include "ui/toolkit/handlers.h"
#include "ui/toolkit/tprogressbar.h"

namespace {

TEST(ToolkitProgressBar, NegativeMaximumIsRejectedAndLeavesTheMaximum) {
    for (int rejected : {-1, -100, INT_MIN}) {
        SCOPED_TRACE(rejected);
        trazemo::toolkit::TProgressBar bar;
        bar.SetMax(50);
        bar.SetPosition(20);
        try {
            bar.SetMax(rejected);
            ADD_FAILURE() << "no exception";
        } catch (const trazemo::toolkit::PropertyOutOfRange& error) {
            EXPECT_STREQ(error.what(), "TProgressBar property out of range");
        }
        EXPECT_EQ(bar.Max(), 50);
        EXPECT_EQ(bar.Position(), 20);
    }
}

TEST(ToolkitProgressBar, RejectionIsAnErrorThatTheErrorBoxReports) {
    trazemo::toolkit::TProgressBar bar;
    MessageRecorder recorder;
    trazemo::toolkit::RunHandler([&] { bar.SetMax(-1); });
    EXPECT_EQ(recorder.Texts(), std::vector<QString>{"TProgressBar property out of range."});
}

TEST(ToolkitProgressBar, StepItAdvancesByTheStepAndStartsOverPastTheMaximum) {
    struct Case {
        const char* name;
        int max;
        int step;
        int start;
        int steps;
    };
    const std::vector<Case> cases = {
        {"tenths", 100, 10, 0, 25},
        {"uneven step", 100, 30, 0, 12},
        {"step larger than the maximum", 7, 10, 0, 6},
        {"maximum 1", 1, 1, 0, 5},
        {"maximum 0", 0, 10, 0, 4},
        {"samples and a tenth of them", 1005310, 100531, 0, 23},
        {"near the top of the range", INT_MAX, INT_MAX / 3, INT_MAX - 5, 8},
        {"negative step", 100, -30, 50, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trazemo::toolkit::TProgressBar bar;
        bar.SetMax(c.max);
        bar.SetStep(c.step);
        bar.SetPosition(c.start);
        for (int i = 0; i < c.steps; ++i) {
            const long long before = bar.Position();
            bar.StepIt();
            const long long next = before + c.step;
            ASSERT_GE(bar.Position(), 0) << "step " << i;
            ASSERT_LE(bar.Position(), c.max) << "step " << i;
            if (next >= 0 && next <= c.max) {
                EXPECT_EQ(bar.Position(), next) << "step " << i;
            } else if (next > c.max) {
                // Started over from 0: no further than the overshoot.
                EXPECT_LE(bar.Position(), next - c.max) << "step " << i;
            }
            EXPECT_EQ(bar.value(), bar.Position()) << "the bar shows the position";
        }
    }
}

TEST(ToolkitProgressBar, TenStepsOfATenthReachTheMaximumAndTheEleventhStartsOver) {
    trazemo::toolkit::TProgressBar bar;
    bar.SetMax(1000);
    bar.SetStep(100);
    bar.SetPosition(0);
    for (int i = 1; i <= 10; ++i) {
        bar.StepIt();
        EXPECT_EQ(bar.Position(), 100 * i);
    }
    bar.StepIt();
    EXPECT_LE(bar.Position(), 100);
}

TEST(ToolkitProgressBar, MaximumZeroWorksWithoutTheBusyIndicator) {
    trazemo::toolkit::TProgressBar bar;
    bar.show();
    bar.SetPosition(40);
    bar.SetMax(0);
    EXPECT_EQ(bar.Max(), 0);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_GT(bar.maximum(), bar.minimum());
    bar.SetStep(5);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 0);
    bar.SetPosition(3);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_GT(bar.maximum(), bar.minimum());
    EXPECT_EQ(bar.value(), 0);
}

TEST(ToolkitProgressBar, PositionStaysWithinTheRange) {
    struct Case {
        int max;
        int assigned;
        int position;
    };
    const std::vector<Case> cases = {
        {100, 50, 50}, {100, 100, 100}, {100, 101, 100}, {100, -5, 0}, {10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assigned);
        trazemo::toolkit::TProgressBar bar;
        bar.SetMax(c.max);
        bar.SetPosition(c.assigned);
        EXPECT_EQ(bar.Position(), c.position);
        EXPECT_EQ(bar.value(), c.position);
        EXPECT_EQ(bar.maximum(), c.max);
        EXPECT_EQ(bar.minimum(), 0);
    }
    trazemo::toolkit::TProgressBar bar;
    bar.SetMax(100);
    bar.SetPosition(80);
    bar.SetMax(50);
    EXPECT_LE(bar.Position(), 50);
}

}  // namespace

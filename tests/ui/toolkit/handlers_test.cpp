// The toolkit layer: how handlers end.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "tests/support/message_recorder.h"
#include "ui/toolkit/handlers.h"
#include "ui/toolkit/message_box.h"

namespace {

using trazemo::toolkit::MessageIcon;

TEST(ToolkitRunHandler, ErrorsAreReportedAndTheSilentAbortIsNot) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        std::vector<QString> boxes;
    };
    const std::vector<Case> cases = {
        {"returns", [] {}, {}},
        {"runtime error", [] { throw std::runtime_error("boom"); }, {"boom."}},
        {"error ending in '!'", [] { throw std::range_error("stop!"); }, {"stop!"}},
        {"conversion error",
         [] { throw std::invalid_argument("'-' is not a valid floating point value"); },
         {"'-' is not a valid floating point value."}},
        {"silent abort", [] { trazemo::toolkit::Abort(); }, {}},
        {"empty handler", std::function<void()>(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder recorder;
        trazemo::toolkit::RunHandler(c.handler);
        EXPECT_EQ(recorder.Texts(), c.boxes);
        for (const auto& box : recorder.boxes) EXPECT_EQ(box.icon, MessageIcon::Error);
    }
}

TEST(ToolkitRunHandler, AnyOtherThrownValueIsReportedAsAnError) {
    MessageRecorder recorder;
    trazemo::toolkit::RunHandler([] { throw 42; });
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].icon, MessageIcon::Error);
    EXPECT_FALSE(recorder.boxes[0].text.isEmpty());
}

TEST(ToolkitRunHandler, AbortEndsTheHandlerAtOnce) {
    MessageRecorder recorder;
    bool afterAbort = false;
    trazemo::toolkit::RunHandler([&] {
        trazemo::toolkit::Abort();
        afterAbort = true;
    });
    EXPECT_FALSE(afterAbort);
    EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace

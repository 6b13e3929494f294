// The toolkit layer: buttons and their accelerators.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <vector>

#include "tests/support/message_recorder.h"
#include "tests/ui/toolkit/focus.h"
#include "ui/toolkit/handlers.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/tbutton.h"
#include "ui/toolkit/tedit.h"

namespace {

using trazemo::toolkit::MessageIcon;

using namespace trazemo::toolkit_test;

class ToolkitButton : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        edit = new trazemo::toolkit::TEdit;
        go = new trazemo::toolkit::TButton("&Go");
        layout->addWidget(edit);
        layout->addWidget(go);
        go->OnClick = [this] { ++clicks; };
        ASSERT_TRUE(ShowActive(window_));
        ASSERT_TRUE(Focus(*edit));
    }

    QWidget window_;
    trazemo::toolkit::TEdit* edit = nullptr;
    trazemo::toolkit::TButton* go = nullptr;
    int clicks = 0;
};

TEST_F(ToolkitButton, AcceleratorClicksAtOnceWithoutMovingTheFocus) {
    QTest::keyClick(&window_, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);  // no event-loop turn in between
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->Text(), "");  // the accelerator types nothing

    PressKey(Qt::Key_G, Qt::AltModifier);  // from the focused control as well
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(ToolkitButton, OtherLettersAndDisabledButtonsDoNotClick) {
    QTest::keyClick(&window_, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
    go->setEnabled(false);
    QTest::keyClick(&window_, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ToolkitButton, MouseClickRunsTheHandlerOnce) {
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitButton, ErrorInTheClickHandlerIsReportedAsAnErrorBox) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        std::vector<QString> boxes;
    };
    const std::vector<Case> cases = {
        {"error", [] { throw std::runtime_error("Floating point division by zero"); },
         {"Floating point division by zero."}},
        {"silent abort", [] { trazemo::toolkit::Abort(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        go->OnClick = c.handler;
        {
            MessageRecorder recorder;
            QTest::keyClick(&window_, Qt::Key_G, Qt::AltModifier);
            EXPECT_EQ(recorder.Texts(), c.boxes);
            for (const auto& box : recorder.boxes) EXPECT_EQ(box.icon, MessageIcon::Error);
        }
        {
            MessageRecorder recorder;
            QTest::mouseClick(go, Qt::LeftButton);
            EXPECT_EQ(recorder.Texts(), c.boxes);
        }
    }
}

}  // namespace

// The toolkit layer: the read-only multi-line text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "tests/ui/toolkit/focus.h"
#include "ui/toolkit/tmemo.h"

namespace {

using namespace trazemo::toolkit_test;

class ToolkitMemo : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        memo = new trazemo::toolkit::TMemo;
        layout->addWidget(memo);
        memo->SetLines(lines);
        memo->OnKeyPress = [this](char& key) { keys.push_back(key); };
        ASSERT_TRUE(ShowActive(window_));
        ASSERT_TRUE(Focus(*memo));
    }

    const QStringList lines = {"Se integra la expresión ", "", "por el método de los trapecios. "};
    QWidget window_;
    trazemo::toolkit::TMemo* memo = nullptr;
    std::vector<char> keys;
};

TEST_F(ToolkitMemo, LinesAreKeptAsAssignedAndTheTextIsReadOnly) {
    EXPECT_EQ(memo->Lines(), lines);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(memo->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

TEST_F(ToolkitMemo, TypedCharactersReachTheHandlerAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<char> seen;
    };
    auto selectAll = [this] { memo->selectAll(); };
    auto caretAtStart = [this] { memo->moveCursor(QTextCursor::Start); };
    const std::vector<Case> cases = {
        {"a letter", [&] { caretAtStart(); PressKey(Qt::Key_X); }, {'x'}},
        {"a digit over a selection", [&] { selectAll(); PressKey(Qt::Key_5); }, {'5'}},
        {"Enter", [&] { caretAtStart(); PressKey(Qt::Key_Return); }, {char(13)}},
        {"Backspace", [&] { selectAll(); PressKey(Qt::Key_Backspace); }, {char(8)}},
        {"Delete", [&] { caretAtStart(); PressKey(Qt::Key_Delete); }, {}},
        {"Delete over a selection", [&] { selectAll(); PressKey(Qt::Key_Delete); }, {}},
        {"Ctrl+V", [&] { caretAtStart(); PressKey(Qt::Key_V, Qt::ControlModifier); }, {char(22)}},
        {"Shift+Insert", [&] { caretAtStart(); PressKey(Qt::Key_Insert, Qt::ShiftModifier); }, {}},
        {"Ctrl+X", [&] { selectAll(); PressKey(Qt::Key_X, Qt::ControlModifier); }, {char(24)}},
        {"Shift+Delete", [&] { selectAll(); PressKey(Qt::Key_Delete, Qt::ShiftModifier); }, {}},
        {"cut from code", [&] { selectAll(); memo->cut(); }, {}},
        {"paste from code", [&] { caretAtStart(); memo->paste(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->setText("PASTED");
        keys.clear();
        c.act();
        EXPECT_EQ(keys, c.seen);
        EXPECT_EQ(memo->Lines(), lines);
    }
}

}  // namespace

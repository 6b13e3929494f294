// The toolkit layer: the combo box's own item selection.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/support/message_recorder.h"
#include "tests/ui/toolkit/focus.h"
#include "ui/toolkit/tcombobox.h"

namespace {

using namespace trazemo::toolkit_test;

class ToolkitComboBox : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        combo = new trazemo::toolkit::TComboBox;
        layout->addWidget(combo);
        combo->addItems({"0", "180"});
        combo->SetItemIndex(0);
        combo->OnChange = [this] {
            ++changes;
            indexSeen = combo->ItemIndex();
        };
        ASSERT_TRUE(ShowActive(window_));
        ASSERT_TRUE(Focus(*combo));
    }

    QWidget window_;
    trazemo::toolkit::TComboBox* combo = nullptr;
    int changes = 0;
    int indexSeen = -2;
};

TEST_F(ToolkitComboBox, StartsWithTheFirstItemAndNoChange) {
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->Text(), "0");
    EXPECT_EQ(changes, 0);
}

TEST_F(ToolkitComboBox, ChoicesAndEditsByTheUser) {
    struct Case {
        const char* name;
        int startIndex;
        std::function<void(QLineEdit&)> prepare;  // caret and selection before the keys
        std::function<void()> act;
        int index;
        QString text;
        int changes;
    };
    auto selectAll = [](QLineEdit& edit) { edit.selectAll(); };
    auto caretAt = [](int position) {
        return [position](QLineEdit& edit) { edit.setCursorPosition(position); };
    };
    auto keys = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [key, modifiers] { PressKey(key, modifiers); };
    };
    auto type = [](QString text) { return [text] { TypeText(text); }; };
    auto none = [](QLineEdit&) {};

    const std::vector<Case> cases = {
        {"Down arrow chooses the second item", 0, none, keys(Qt::Key_Down), 1, "180", 1},
        {"Up arrow chooses the first item", 1, none, keys(Qt::Key_Up), 0, "0", 1},
        {"item chosen from the list", 0, none,
         [this] {
             combo->setCurrentIndex(1);
             emit combo->activated(1);
         },
         1, "180", 1},
        {"typing 1 completes to 180", 0, selectAll, type("1"), 1, "180", 1},
        {"typing 18 completes to 180", 0, selectAll, type("18"), 1, "180", 2},
        {"typing 180", 0, selectAll, type("180"), 1, "180", 3},
        {"typing 0 selects the first item", 1, selectAll, type("0"), 0, "0", 1},
        {"typing x selects nothing", 0, selectAll, type("x"), -1, "x", 1},
        {"typing 1x selects nothing", 0, selectAll, type("1x"), -1, "1x", 2},
        {"appending to 180 selects nothing", 1, caretAt(3), type("5"), -1, "1805", 1},
        {"Backspace to 18 selects nothing", 1, caretAt(3), keys(Qt::Key_Backspace), -1, "18", 1},
        {"Delete to 18 selects nothing", 1, caretAt(2), keys(Qt::Key_Delete), -1, "18", 1},
        {"Backspace removes the completion", 0, selectAll,
         [] {
             TypeText("1");
             PressKey(Qt::Key_Backspace);
         },
         -1, "1", 2},
        {"cutting the last character selects nothing", 1,
         [](QLineEdit& edit) { edit.setSelection(2, 1); }, keys(Qt::Key_X, Qt::ControlModifier), -1,
         "18", 1},
        {"cutting everything selects nothing", 0, selectAll, keys(Qt::Key_X, Qt::ControlModifier), -1,
         "", 1},
        {"typing after deleting completes again", 1, caretAt(3),
         [] {
             PressKey(Qt::Key_Backspace);
             PressKey(Qt::Key_Backspace);
             TypeText("8");
         },
         1, "180", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo->SetItemIndex(c.startIndex);
        ASSERT_TRUE(Focus(*combo));
        c.prepare(*combo->lineEdit());
        changes = 0;
        indexSeen = -2;

        c.act();

        EXPECT_EQ(combo->ItemIndex(), c.index);
        EXPECT_EQ(combo->Text(), c.text);
        EXPECT_EQ(changes, c.changes);
        if (c.changes > 0) {
            EXPECT_EQ(indexSeen, c.index);  // the handler sees the new selection
        }
    }
}

TEST_F(ToolkitComboBox, CompletionIsSelectedSoThatTypingGoesOn) {
    combo->lineEdit()->selectAll();
    TypeText("1");
    EXPECT_EQ(combo->Text(), "180");
    EXPECT_EQ(combo->lineEdit()->selectedText(), "80");
}

TEST_F(ToolkitComboBox, SelectionFromCodeDoesNotRunTheChangeHandler) {
    struct Case {
        int assigned;
        int index;
        std::optional<QString> text;
    };
    const std::vector<Case> cases = {
        {1, 1, QString("180")},
        {0, 0, QString("0")},
        {1, 1, QString("180")},
        {2, -1, std::nullopt},
        {-1, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assigned);
        combo->SetItemIndex(c.assigned);
        EXPECT_EQ(combo->ItemIndex(), c.index);
        if (c.text) {
            EXPECT_EQ(combo->Text(), *c.text);
        }
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(ToolkitComboBox, ErrorInTheChangeHandlerIsReported) {
    combo->OnChange = [] { throw std::runtime_error("Floating point overflow"); };
    MessageRecorder recorder;
    PressKey(Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(recorder.Texts(), std::vector<QString>{"Floating point overflow."});
}

}  // namespace

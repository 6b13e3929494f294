// The toolkit layer: Enter and Escape in a dialog window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/message_recorder.h"
#include "tests/ui/toolkit/focus.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/tbutton.h"
#include "ui/toolkit/tcombobox.h"
#include "ui/toolkit/tedit.h"
#include "ui/toolkit/tmemo.h"

namespace {

using namespace trazemo::toolkit_test;

class ToolkitDialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        edit = new trazemo::toolkit::TEdit;
        combo = new trazemo::toolkit::TComboBox;
        memo = new trazemo::toolkit::TMemo;
        other = new trazemo::toolkit::TButton("&Otro");
        defaultButton = new trazemo::toolkit::TButton("&Calcular");
        cancelButton = new trazemo::toolkit::TButton("C&errar");
        combo->addItems({"0", "180"});
        memo->SetLines({"uno", "dos"});
        for (QWidget* control : std::initializer_list<QWidget*>{edit, combo, memo, other, defaultButton,
                                                                cancelButton})
            layout->addWidget(control);
        other->OnClick = [this] { clicks.push_back("other"); };
        defaultButton->OnClick = [this] { clicks.push_back("default"); };
        cancelButton->OnClick = [this] { clicks.push_back("cancel"); };
        new trazemo::toolkit::DialogKeys(&window_, defaultButton, cancelButton);
        ASSERT_TRUE(ShowActive(window_));
    }

    QWidget window_;
    trazemo::toolkit::TEdit* edit = nullptr;
    trazemo::toolkit::TComboBox* combo = nullptr;
    trazemo::toolkit::TMemo* memo = nullptr;
    trazemo::toolkit::TButton* other = nullptr;
    trazemo::toolkit::TButton* defaultButton = nullptr;
    trazemo::toolkit::TButton* cancelButton = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ToolkitDialogKeys, EnterAndEscapePressTheRightButton) {
    using Clicks = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<QWidget*()> focus;
        Qt::Key key;
        Clicks clicks;
    };
    auto at = [](auto*& control) { return [&control]() -> QWidget* { return control; }; };
    const std::vector<Case> cases = {
        {"Enter in the edit field", at(edit), Qt::Key_Return, {"default"}},
        {"keypad Enter in the edit field", at(edit), Qt::Key_Enter, {"default"}},
        {"Enter in the combo box", at(combo), Qt::Key_Return, {"default"}},
        {"Enter on another button", at(other), Qt::Key_Return, {"other"}},
        {"Enter on the cancel button", at(cancelButton), Qt::Key_Return, {"cancel"}},
        {"Enter on the default button", at(defaultButton), Qt::Key_Return, {"default"}},
        {"Enter in the multi-line text", at(memo), Qt::Key_Return, {}},
        {"keypad Enter in the multi-line text", at(memo), Qt::Key_Enter, {}},
        {"Escape in the edit field", at(edit), Qt::Key_Escape, {"cancel"}},
        {"Escape in the combo box", at(combo), Qt::Key_Escape, {"cancel"}},
        {"Escape on another button", at(other), Qt::Key_Escape, {"cancel"}},
        {"a letter in the edit field", at(edit), Qt::Key_A, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        ASSERT_TRUE(Focus(*c.focus()));
        PressKey(c.key);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ToolkitDialogKeys, EnterInTheEditFieldDoesNotReachTheField) {
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    ASSERT_TRUE(Focus(*edit));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"default"});
    EXPECT_EQ(returnPressed.count(), 0);
}

TEST_F(ToolkitDialogKeys, DisabledDefaultButtonIsNotPressed) {
    defaultButton->setEnabled(false);
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    ASSERT_TRUE(Focus(*edit));
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(returnPressed.count(), 1);  // the key went on to the field
}

TEST_F(ToolkitDialogKeys, ErrorInTheDefaultButtonIsReported) {
    defaultButton->OnClick = [] { throw std::runtime_error("Invalid floating point operation"); };
    MessageRecorder recorder;
    ASSERT_TRUE(Focus(*edit));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(recorder.Texts(), std::vector<QString>{"Invalid floating point operation."});
}

TEST_F(ToolkitDialogKeys, KeysInAnotherWindowAreLeftAlone) {
    QWidget second;
    auto* layout = new QVBoxLayout(&second);
    auto* field = new QLineEdit;
    auto* button = new QPushButton("Otro");
    layout->addWidget(field);
    layout->addWidget(button);
    int buttonClicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++buttonClicks; });
    QSignalSpy returnPressed(field, &QLineEdit::returnPressed);
    ASSERT_TRUE(ShowActive(second));
    ASSERT_TRUE(Focus(*field));

    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(returnPressed.count(), 1);  // the field received its Enter

    QTest::keyClick(field, Qt::Key_Enter);
    QTest::keyClick(&second, Qt::Key_Escape);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(returnPressed.count(), 2);
    EXPECT_EQ(buttonClicks, 0);
}

}  // namespace

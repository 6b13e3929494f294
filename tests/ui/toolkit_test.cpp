// The toolkit layer: message boxes and the error box, the application title,
// how handlers end, the key and change handlers of the edit field, the combo
// box's own item selection, button accelerators, the progress bar, Enter and
// Escape in a dialog window, and the read-only multi-line text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "message_recorder.h"
#include "toolkit/app_title.h"
#include "toolkit/dialog_keys.h"
#include "toolkit/handlers.h"
#include "toolkit/message_box.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombobox.h"
#include "toolkit/tedit.h"
#include "toolkit/tmemo.h"
#include "toolkit/tprogressbar.h"

namespace {

using toolkit::MessageIcon;

// Shows a top-level widget and makes it the active window, as the user's
// click on it would.
::testing::AssertionResult ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return ::testing::AssertionFailure() << "the window did not become active";
    return ::testing::AssertionSuccess();
}

// Gives a control of an active window the keyboard focus.
::testing::AssertionResult Focus(QWidget& control) {
    control.setFocus(Qt::OtherFocusReason);
    QWidget* focus = QApplication::focusWidget();
    if (focus != &control)
        return ::testing::AssertionFailure()
               << "focus is on " << (focus ? focus->metaObject()->className() : "nothing");
    return ::testing::AssertionSuccess();
}

// A key as the user presses it: delivered to the control that has the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    QTest::keyClick(focus, key, modifiers);
}

void TypeText(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    QTest::keyClicks(focus, text);
}

// ---------------------------------------------------------------------------
// Message boxes, the error box and the application title

TEST(ToolkitErrorBox, FullStopIsAppendedOnlyAfterCharactersSortingAfterTheDot) {
    struct Case {
        QString message;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"boom", "boom."},
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"value 5", "value 5."},         // '5' sorts after '.'
        {"a/b/", "a/b/."},               // '/' is the character right after '.'
        {"ends with a dot.", "ends with a dot."},
        {"Pone un valor aceptable!", "Pone un valor aceptable!"},  // '!' sorts before '.'
        {"trailing space ", "trailing space "},
        {"minus -", "minus -"},          // '-' is the character right before '.'
        {"comma,", "comma,"},
        {"x", "x."},
        {".", "."},
        {"", ""},
        {QString::fromUtf8("cálculo á"), QString::fromUtf8("cálculo á.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(toolkit::ErrorBoxText(c.message), c.shown);
    }
}

TEST(ToolkitErrorBox, ShowsTheErrorIconTheTitleAndTheFullStopRule) {
    const std::vector<QString> messages = {"boom", "Invalid floating point operation", "Hola!", ""};
    for (const QString& message : messages) {
        SCOPED_TRACE(message.toStdString());
        MessageRecorder recorder;
        toolkit::ShowErrorBox(message);
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].text, toolkit::ErrorBoxText(message));
        EXPECT_EQ(recorder.boxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(recorder.boxes[0].title, toolkit::ApplicationTitle());
    }
}

TEST(ToolkitMessageBox, PlainBoxKeepsItsTextAndHasNoIcon) {
    MessageRecorder recorder;
    toolkit::ShowMessageBox("Pone un valor aceptable!");
    toolkit::ShowMessageBox("sin punto");
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[0].text, "Pone un valor aceptable!");
    EXPECT_EQ(recorder.boxes[1].text, "sin punto");  // no full stop on the plain box
    for (const auto& box : recorder.boxes) {
        EXPECT_EQ(box.icon, MessageIcon::None);
        EXPECT_EQ(box.title, toolkit::ApplicationTitle());
    }
}

TEST(ToolkitApplicationTitle, FileNameUpToTheFirstDotWithTheRestInLowerCase) {
    struct Case {
        QString path;
        QString title;
    };
    const std::vector<Case> cases = {
        {"/usr/bin/Trazemo", "Trazemo"},
        {"C:/x/TRAZEMO.EXE", "Trazemo"},
        {"/x/tra.ze.mo", "tra"},
        {"/x/trazemo", "trazemo"},
        {"/x/Trazemo.exe", "Trazemo"},
        {"/some.dir/Trazemo", "Trazemo"},  // a dot in a folder name does not count
        {"TrAzEmO", "Trazemo"},
        {"/x/.hidden", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(toolkit::ApplicationTitleFromPath(c.path), c.title);
    }
}

TEST(ToolkitApplicationTitle, RunningProgramIsTitledAfterItsExecutable) {
    EXPECT_EQ(toolkit::ApplicationTitle(),
              toolkit::ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(toolkit::ApplicationTitle(), "ui_tests");  // its first letter as stored
}

// ---------------------------------------------------------------------------
// How handlers end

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
        {"silent abort", [] { toolkit::Abort(); }, {}},
        {"empty handler", std::function<void()>(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder recorder;
        toolkit::RunHandler(c.handler);
        EXPECT_EQ(recorder.Texts(), c.boxes);
        for (const auto& box : recorder.boxes) EXPECT_EQ(box.icon, MessageIcon::Error);
    }
}

TEST(ToolkitRunHandler, AnyOtherThrownValueIsReportedAsAnError) {
    MessageRecorder recorder;
    toolkit::RunHandler([] { throw 42; });
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].icon, MessageIcon::Error);
    EXPECT_FALSE(recorder.boxes[0].text.isEmpty());
}

TEST(ToolkitRunHandler, AbortEndsTheHandlerAtOnce) {
    MessageRecorder recorder;
    bool afterAbort = false;
    toolkit::RunHandler([&] {
        toolkit::Abort();
        afterAbort = true;
    });
    EXPECT_FALSE(afterAbort);
    EXPECT_TRUE(recorder.boxes.empty());
}

// ---------------------------------------------------------------------------
// The edit field's change handler, nested inside assignments from code

TEST(ToolkitEditChange, AssignmentRunsTheChangeHandlerAtOnceAndNested) {
    MessageRecorder recorder;
    toolkit::TEdit edit;
    std::vector<std::string> steps;
    edit.OnChange = [&] { steps.push_back("change " + edit.Text().toStdString()); };
    toolkit::RunHandler([&] {
        steps.push_back("before");
        edit.SetText("12");
        steps.push_back("after");
    });
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "change 12", "after"}));
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST(ToolkitEditChange, ErrorInANestedChangeHandlerIsReportedAndTheAssignerGoesOn) {
    struct Case {
        const char* name;
        QString initial;
        std::vector<QString> assignments;
        int changes;
    };
    const std::vector<Case> cases = {
        {"one different text", "0", {"1"}, 1},
        {"assigned twice", "0", {"1", "2"}, 2},
        {"the same text does not run it", "0", {"0"}, 0},
        {"same then different", "0", {"0", "5"}, 1},
        {"emptied", "0", {""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::TEdit edit;
        edit.SetText(c.initial);
        int changes = 0;
        edit.OnChange = [&] {
            ++changes;
            throw std::runtime_error("boom");
        };
        MessageRecorder recorder;
        bool assignerFinished = false;
        toolkit::RunHandler([&] {
            for (const QString& text : c.assignments) edit.SetText(text);
            assignerFinished = true;
        });
        EXPECT_TRUE(assignerFinished);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(recorder.Texts(), std::vector<QString>(c.changes, "boom."));
        EXPECT_EQ(edit.Text(), c.assignments.back());
    }
}

TEST(ToolkitEditChange, SetTextReturnsNormallyAfterTheReport) {
    toolkit::TEdit edit;
    edit.OnChange = [] { throw std::runtime_error("boom"); };
    MessageRecorder recorder;
    edit.SetText("7");  // outside any handler: nothing may escape
    EXPECT_EQ(recorder.Texts(), std::vector<QString>{"boom."});
    EXPECT_EQ(edit.Text(), "7");
}

TEST(ToolkitEditChange, AbortInANestedChangeHandlerIsSilent) {
    toolkit::TEdit edit;
    edit.OnChange = [] { toolkit::Abort(); };
    MessageRecorder recorder;
    bool assignerFinished = false;
    toolkit::RunHandler([&] {
        edit.SetText("3");
        assignerFinished = true;
    });
    EXPECT_TRUE(assignerFinished);
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST(ToolkitEditChange, TypingAndPastingRunTheChangeHandler) {
    toolkit::TEdit edit;
    std::vector<QString> seen;
    edit.OnChange = [&] { seen.push_back(edit.Text()); };
    QTest::keyClicks(&edit, "12");
    EXPECT_EQ(seen, (std::vector<QString>{"1", "12"}));

    QGuiApplication::clipboard()->setText("34");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), "1234");
    EXPECT_EQ(seen.back(), "1234");
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ToolkitEditChange, ATextWithANulCharacterEndsThere) {
    // The field holds NUL-terminated text: what is inserted stops at its NUL,
    // the text around it stays, and the change handler never sees the NUL.
    const QString nul(QChar(0));
    struct Case {
        const char* name;
        QString initial;
        int selectionStart, selectionLength;
        QString pasted;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"into an empty field", "", 0, 0, "5" + nul + "1", "5"},
        {"at the caret", "12", 1, 0, "5" + nul + "9", "152"},
        {"over a part", "1234", 1, 2, "7" + nul + "8", "174"},
        {"over everything, NUL first", "12", 0, 2, nul + "9", ""},
        {"at the end, NUL first", "12", 2, 0, nul + "9", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::TEdit edit;
        edit.SetText(c.initial);
        std::vector<QString> seen;
        edit.OnChange = [&] { seen.push_back(edit.Text()); };
        edit.setSelection(c.selectionStart, c.selectionLength);
        QGuiApplication::clipboard()->setText(c.pasted);
        edit.paste();
        EXPECT_EQ(edit.Text(), c.expected);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), c.expected);
        for (const QString& text : seen) EXPECT_FALSE(text.contains(QChar(0)));
    }

    toolkit::TEdit edit;
    edit.SetText("7" + nul + "8");
    EXPECT_EQ(edit.Text(), "7");
}

TEST(ToolkitEditChange, ErrorWhileTypingIsReportedAndTheCharacterStays) {
    toolkit::TEdit edit;
    edit.OnChange = [] { throw std::runtime_error("Floating point division by zero"); };
    MessageRecorder recorder;
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.Text(), "5");
    EXPECT_EQ(recorder.Texts(), std::vector<QString>{"Floating point division by zero."});
}

// ---------------------------------------------------------------------------
// The edit field's key handler

TEST(ToolkitEditKeys, KeyHandlerSeesTheCharacterBeforeTheFieldActsOnIt) {
    enum class Verdict { Pass, Discard };
    struct Case {
        const char* name;
        QString text;
        int cursor;        // -1: the whole text selected
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Verdict verdict;
        std::optional<char> seen;  // nothing: the handler is not called
        QString after;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const std::vector<Case> cases = {
        {"letter passes", "xy", 2, Qt::Key_A, none, Verdict::Pass, 'a', "xya"},
        {"letter discarded", "xy", 2, Qt::Key_A, none, Verdict::Discard, 'a', "xy"},
        {"digit passes", "xy", 1, Qt::Key_7, none, Verdict::Pass, '7', "x7y"},
        {"digit discarded", "xy", 1, Qt::Key_7, none, Verdict::Discard, '7', "xy"},
        {"dot", "1", 1, Qt::Key_Period, none, Verdict::Pass, '.', "1."},
        {"comma discarded", "1", 1, Qt::Key_Comma, none, Verdict::Discard, ',', "1"},
        {"minus", "12", 0, Qt::Key_Minus, none, Verdict::Pass, '-', "-12"},
        {"space discarded", "xy", 2, Qt::Key_Space, none, Verdict::Discard, ' ', "xy"},
        {"backspace passes", "xy", 2, Qt::Key_Backspace, none, Verdict::Pass, char(8), "x"},
        {"backspace discarded", "xy", 2, Qt::Key_Backspace, none, Verdict::Discard, char(8), "xy"},
        {"typing over a selection passes", "2.5", -1, Qt::Key_4, none, Verdict::Pass, '4', "4"},
        {"typing over a selection discarded", "2.5", -1, Qt::Key_Period, none, Verdict::Discard, '.',
         "2.5"},
        {"ctrl+v passes", "xy", 2, Qt::Key_V, ctrl, Verdict::Pass, char(22), "xyPASTED"},
        {"ctrl+v discarded", "xy", 2, Qt::Key_V, ctrl, Verdict::Discard, char(22), "xy"},
        {"ctrl+x discarded", "xy", -1, Qt::Key_X, ctrl, Verdict::Discard, char(24), "xy"},
        {"ctrl+x passes", "xy", -1, Qt::Key_X, ctrl, Verdict::Pass, char(24), ""},
        {"ctrl+c", "xy", -1, Qt::Key_C, ctrl, Verdict::Discard, char(3), "xy"},
        {"delete is not filtered", "xy", 0, Qt::Key_Delete, none, Verdict::Discard, std::nullopt, "y"},
        {"left arrow is not filtered", "xy", 2, Qt::Key_Left, none, Verdict::Discard, std::nullopt, "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->setText("PASTED");
        toolkit::TEdit edit;
        edit.SetText(c.text);
        if (c.cursor < 0)
            edit.selectAll();
        else
            edit.setCursorPosition(c.cursor);

        std::vector<char> keys;
        std::vector<QString> textsAtCall;
        edit.OnKeyPress = [&](char& key) {
            keys.push_back(key);
            textsAtCall.push_back(edit.Text());
            if (c.verdict == Verdict::Discard) key = 0;
        };
        int changes = 0;
        edit.OnChange = [&] { ++changes; };

        QTest::keyClick(&edit, c.key, c.modifiers);

        if (c.seen) {
            EXPECT_EQ(keys, std::vector<char>{*c.seen});
            EXPECT_EQ(textsAtCall, std::vector<QString>{c.text});  // before the field acted
        } else {
            EXPECT_TRUE(keys.empty());
        }
        EXPECT_EQ(edit.Text(), c.after);
        EXPECT_EQ(changes, c.after == c.text ? 0 : 1);
    }
}

TEST(ToolkitEditKeys, KeyHandlerMayReplaceTheCharacter) {
    toolkit::TEdit edit;
    edit.OnKeyPress = [](char& key) {
        if (key == ',') key = '.';
    };
    QTest::keyClicks(&edit, "1,5");
    EXPECT_EQ(edit.Text(), "1.5");
}

TEST(ToolkitEditKeys, EveryTypedCharacterPassesTheHandlerOnce) {
    toolkit::TEdit edit;
    std::string seen;
    edit.OnKeyPress = [&](char& key) {
        seen += key;
        if (key < '0' || key > '9') key = 0;
    };
    QTest::keyClicks(&edit, "1a2-3.");
    EXPECT_EQ(seen, "1a2-3.");
    EXPECT_EQ(edit.Text(), "123");
}

// ---------------------------------------------------------------------------
// The combo box's own item selection

class ToolkitComboBox : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        combo = new toolkit::TComboBox;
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
    toolkit::TComboBox* combo = nullptr;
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

// ---------------------------------------------------------------------------
// Buttons and their accelerators

class ToolkitButton : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        edit = new toolkit::TEdit;
        go = new toolkit::TButton("&Go");
        layout->addWidget(edit);
        layout->addWidget(go);
        go->OnClick = [this] { ++clicks; };
        ASSERT_TRUE(ShowActive(window_));
        ASSERT_TRUE(Focus(*edit));
    }

    QWidget window_;
    toolkit::TEdit* edit = nullptr;
    toolkit::TButton* go = nullptr;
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
        {"silent abort", [] { toolkit::Abort(); }, {}},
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

// ---------------------------------------------------------------------------
// The progress bar

TEST(ToolkitProgressBar, NegativeMaximumIsRejectedAndLeavesTheMaximum) {
    for (int rejected : {-1, -100, INT_MIN}) {
        SCOPED_TRACE(rejected);
        toolkit::TProgressBar bar;
        bar.SetMax(50);
        bar.SetPosition(20);
        try {
            bar.SetMax(rejected);
            ADD_FAILURE() << "no exception";
        } catch (const toolkit::PropertyOutOfRange& error) {
            EXPECT_STREQ(error.what(), "TProgressBar property out of range");
        }
        EXPECT_EQ(bar.Max(), 50);
        EXPECT_EQ(bar.Position(), 20);
    }
}

TEST(ToolkitProgressBar, RejectionIsAnErrorThatTheErrorBoxReports) {
    toolkit::TProgressBar bar;
    MessageRecorder recorder;
    toolkit::RunHandler([&] { bar.SetMax(-1); });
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
        toolkit::TProgressBar bar;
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
    toolkit::TProgressBar bar;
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
    toolkit::TProgressBar bar;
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
        toolkit::TProgressBar bar;
        bar.SetMax(c.max);
        bar.SetPosition(c.assigned);
        EXPECT_EQ(bar.Position(), c.position);
        EXPECT_EQ(bar.value(), c.position);
        EXPECT_EQ(bar.maximum(), c.max);
        EXPECT_EQ(bar.minimum(), 0);
    }
    toolkit::TProgressBar bar;
    bar.SetMax(100);
    bar.SetPosition(80);
    bar.SetMax(50);
    EXPECT_LE(bar.Position(), 50);
}

// ---------------------------------------------------------------------------
// Enter and Escape in a dialog window

class ToolkitDialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        edit = new toolkit::TEdit;
        combo = new toolkit::TComboBox;
        memo = new toolkit::TMemo;
        other = new toolkit::TButton("&Otro");
        defaultButton = new toolkit::TButton("&Calcular");
        cancelButton = new toolkit::TButton("C&errar");
        combo->addItems({"0", "180"});
        memo->SetLines({"uno", "dos"});
        for (QWidget* control : std::initializer_list<QWidget*>{edit, combo, memo, other, defaultButton,
                                                                cancelButton})
            layout->addWidget(control);
        other->OnClick = [this] { clicks.push_back("other"); };
        defaultButton->OnClick = [this] { clicks.push_back("default"); };
        cancelButton->OnClick = [this] { clicks.push_back("cancel"); };
        new toolkit::DialogKeys(&window_, defaultButton, cancelButton);
        ASSERT_TRUE(ShowActive(window_));
    }

    QWidget window_;
    toolkit::TEdit* edit = nullptr;
    toolkit::TComboBox* combo = nullptr;
    toolkit::TMemo* memo = nullptr;
    toolkit::TButton* other = nullptr;
    toolkit::TButton* defaultButton = nullptr;
    toolkit::TButton* cancelButton = nullptr;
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

// ---------------------------------------------------------------------------
// The read-only multi-line text

class ToolkitMemo : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        memo = new toolkit::TMemo;
        layout->addWidget(memo);
        memo->SetLines(lines);
        memo->OnKeyPress = [this](char& key) { keys.push_back(key); };
        ASSERT_TRUE(ShowActive(window_));
        ASSERT_TRUE(Focus(*memo));
    }

    const QStringList lines = {"Se integra la expresión ", "", "por el método de los trapecios. "};
    QWidget window_;
    toolkit::TMemo* memo = nullptr;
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

// ---------------------------------------------------------------------------
// The real modal box, closed by the keyboard

class ToolkitModalBox : public ::testing::Test {
protected:
    void SetUp() override { previous_ = toolkit::SetMessagePresenter({}); }
    void TearDown() override { toolkit::SetMessagePresenter(previous_); }

    struct Seen {
        bool found = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        bool closedByKey = false;
        QPoint centre;
    };

    // Shows the box; once it runs modally, inspects it and presses the key.
    Seen ShowAndPress(const std::function<void()>& show, Qt::Key key) {
        Seen seen;
        int attempts = 0;
        std::function<void()> inspect = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (++attempts < 100) {
                    QTimer::singleShot(0, inspect);
                } else {  // never wait for a box that nobody closes
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        if (auto* other = qobject_cast<QMessageBox*>(widget); other && other->isVisible())
                            other->done(QMessageBox::Ok);
                }
                return;
            }
            seen.found = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = box->buttons().size();
            seen.centre = box->frameGeometry().center();
            QPointer<QMessageBox> guard(box);
            QTest::keyClick(box, key);
            seen.closedByKey = !guard || !guard->isVisible();
            if (guard && guard->isVisible()) guard->done(QMessageBox::Ok);  // do not hang
        };
        QTimer::singleShot(0, inspect);
        show();
        return seen;
    }

private:
    toolkit::MessagePresenter previous_;
};

TEST_F(ToolkitModalBox, PlainBoxIsClosedByEnterOrEscape) {
    struct Key {
        Qt::Key key;
        const char* name;
    };
    for (const Key& k : {Key{Qt::Key_Return, "Return"}, Key{Qt::Key_Enter, "keypad Enter"},
                         Key{Qt::Key_Escape, "Escape"}}) {
        SCOPED_TRACE(k.name);
        bool returned = false;
        const Seen seen = ShowAndPress(
            [&] {
                toolkit::ShowMessageBox("Hola");
                returned = true;
            },
            k.key);
        ASSERT_TRUE(seen.found) << "no modal message box appeared";
        EXPECT_TRUE(returned);
        EXPECT_EQ(seen.title, toolkit::ApplicationTitle());
        EXPECT_EQ(seen.text, "Hola");
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_TRUE(seen.closedByKey);
    }
}

TEST_F(ToolkitModalBox, ErrorBoxHasTheErrorIconAndTheFullStop) {
    const Seen seen = ShowAndPress([] { toolkit::ShowErrorBox("boom"); }, Qt::Key_Escape);
    ASSERT_TRUE(seen.found) << "no modal message box appeared";
    EXPECT_EQ(seen.title, toolkit::ApplicationTitle());
    EXPECT_EQ(seen.text, "boom.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.closedByKey);
}

TEST_F(ToolkitModalBox, BoxIsCentredOnTheScreen) {
    const Seen seen = ShowAndPress([] { toolkit::ShowMessageBox("Pone un valor aceptable!"); }, Qt::Key_Return);
    ASSERT_TRUE(seen.found) << "no modal message box appeared";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QPoint centre = screen->availableGeometry().center();
    EXPECT_LE(std::abs(seen.centre.x() - centre.x()), 1) << seen.centre.x() << " vs " << centre.x();
    EXPECT_LE(std::abs(seen.centre.y() - centre.y()), 1) << seen.centre.y() << " vs " << centre.y();
}

}  // namespace

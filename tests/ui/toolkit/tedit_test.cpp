// The toolkit layer: the edit field's change handler, nested inside assignments
// from code, and its key handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/message_recorder.h"
#include "ui/toolkit/handlers.h"
#include "ui/toolkit/tedit.h"

namespace {

// The edit field's change handler, nested inside assignments from code

TEST(ToolkitEditChange, AssignmentRunsTheChangeHandlerAtOnceAndNested) {
    MessageRecorder recorder;
    trazemo::toolkit::TEdit edit;
    std::vector<std::string> steps;
    edit.OnChange = [&] { steps.push_back("change " + edit.Text().toStdString()); };
    trazemo::toolkit::RunHandler([&] {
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
        trazemo::toolkit::TEdit edit;
        edit.SetText(c.initial);
        int changes = 0;
        edit.OnChange = [&] {
            ++changes;
            throw std::runtime_error("boom");
        };
        MessageRecorder recorder;
        bool assignerFinished = false;
        trazemo::toolkit::RunHandler([&] {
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
    trazemo::toolkit::TEdit edit;
    edit.OnChange = [] { throw std::runtime_error("boom"); };
    MessageRecorder recorder;
    edit.SetText("7");  // outside any handler: nothing may escape
    EXPECT_EQ(recorder.Texts(), std::vector<QString>{"boom."});
    EXPECT_EQ(edit.Text(), "7");
}

TEST(ToolkitEditChange, AbortInANestedChangeHandlerIsSilent) {
    trazemo::toolkit::TEdit edit;
    edit.OnChange = [] { trazemo::toolkit::Abort(); };
    MessageRecorder recorder;
    bool assignerFinished = false;
    trazemo::toolkit::RunHandler([&] {
        edit.SetText("3");
        assignerFinished = true;
    });
    EXPECT_TRUE(assignerFinished);
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST(ToolkitEditChange, TypingAndPastingRunTheChangeHandler) {
    trazemo::toolkit::TEdit edit;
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
        trazemo::toolkit::TEdit edit;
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

    trazemo::toolkit::TEdit edit;
    edit.SetText("7" + nul + "8");
    EXPECT_EQ(edit.Text(), "7");
}

TEST(ToolkitEditChange, ErrorWhileTypingIsReportedAndTheCharacterStays) {
    trazemo::toolkit::TEdit edit;
    edit.OnChange = [] { throw std::runtime_error("Floating point division by zero"); };
    MessageRecorder recorder;
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.Text(), "5");
    EXPECT_EQ(recorder.Texts(), std::vector<QString>{"Floating point division by zero."});
}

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
        trazemo::toolkit::TEdit edit;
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
    trazemo::toolkit::TEdit edit;
    edit.OnKeyPress = [](char& key) {
        if (key == ',') key = '.';
    };
    QTest::keyClicks(&edit, "1,5");
    EXPECT_EQ(edit.Text(), "1.5");
}

TEST(ToolkitEditKeys, EveryTypedCharacterPassesTheHandlerOnce) {
    trazemo::toolkit::TEdit edit;
    std::string seen;
    edit.OnKeyPress = [&](char& key) {
        seen += key;
        if (key < '0' || key > '9') key = 0;
    };
    QTest::keyClicks(&edit, "1a2-3.");
    EXPECT_EQ(seen, "1a2-3.");
    EXPECT_EQ(edit.Text(), "123");
}

}  // namespace

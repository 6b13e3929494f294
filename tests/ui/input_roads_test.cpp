// Every road by which a character can reach a numeric field passes the field's
// key filter first: keys with Alt, AltGr or Ctrl+Alt, the control characters of
// Ctrl with a letter, text committed by an input method (dead keys, compose
// sequences). Dropped text is refused; pasting is not filtered.

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include "tests/support/expected_messages.h"
#include "tests/support/form_fixture.h"
#include "tests/support/shown_text.h"

namespace {

using trazemo::expected::kIngresa;

trazemo::toolkit::TEdit* Field(trazemo::TForm1& form, const char* name) { return form.findChild<trazemo::toolkit::TEdit*>(name); }

struct KeyCase {
    const char* name;
    const char* field;
    const char* start;
    int caret;  // where the caret stands before the key
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;  // what the keyboard layout gives the key
    const char* after;
    std::vector<QString> boxes;
};

const Qt::KeyboardModifiers kAlt = Qt::AltModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;
const Qt::KeyboardModifiers kAltGr = Qt::GroupSwitchModifier;  // AltGr under X11

// The expected texts follow from the filter rules: the turns take digits and
// Backspace only, the radius one '.' and one ',' besides, Zo one '-' besides.
const KeyCase kKeyCases[] = {
    // Alt with a key that is no accelerator: the character goes to the filter.
    {"Alt+minus in the turns", "Evueltas", "3420", 4, Qt::Key_Minus, kAlt, "-", "3420", {}},
    {"Alt+x in the turns", "Evueltas", "3420", 4, Qt::Key_X, kAlt, "x", "3420", {}},
    {"Alt+period in the turns", "Evueltas", "3420", 4, Qt::Key_Period, kAlt, ".", "3420", {}},
    {"Alt+5 in the turns: a digit passes", "Evueltas", "3420", 4, Qt::Key_5, kAlt, "5", "34205", {}},
    {"Alt+period in the radius: the first '.' passes", "Eradio", "8", 1, Qt::Key_Period, kAlt, ".", "8.", {}},
    {"Alt+period in the radius: a second '.' does not", "Eradio", "8.5", 3, Qt::Key_Period, kAlt, ".", "8.5", {}},
    {"Alt+minus in the step", "Edeltaa", "0.01", 0, Qt::Key_Minus, kAlt, "-", "0.01", {}},
    // Ctrl+Alt, where the layout gives it text, and AltGr.
    {"Ctrl+Alt+minus in the turns", "Evueltas", "3420", 4, Qt::Key_Minus, kCtrlAlt, "-", "3420", {}},
    {"Ctrl+Alt+x gives a control code: nothing", "Evueltas", "3420", 4, Qt::Key_X, kCtrlAlt, "\x18", "3420", {}},
    {"AltGr+minus in Zo at the start", "EdZo", "12", 0, Qt::Key_Minus, kAltGr, "-", "-12", {}},
    {"AltGr+minus in Zo after a digit", "EdZo", "5", 1, Qt::Key_Minus, kAltGr, "-", "", {kIngresa}},
    {"AltGr+e gives e acute", "Eradio", "8", 1, Qt::Key_Eacute, kAltGr, "\u00e9", "8", {}},
    {"AltGr+5 gives the euro sign", "Ecorriente", "1.67", 4, Qt::Key_5, kAltGr, "\u20ac", "1.67", {}},
    {"AltGr+period in the current", "Ecorriente", "167", 1, Qt::Key_Period, kAltGr, ".", "1.67", {}},
    // Ctrl: control characters go to the filter, which keeps only Backspace.
    {"Ctrl+Backspace types DEL", "Evueltas", "3420", 4, Qt::Key_Backspace, kCtrl, "\b", "3420", {}},
    {"Ctrl+H types Backspace", "Evueltas", "3420", 4, Qt::Key_H, kCtrl, "\b", "342", {}},
    {"Ctrl+K", "Evueltas", "3420", 0, Qt::Key_K, kCtrl, "\x0b", "3420", {}},
    {"Ctrl+U", "Evueltas", "3420", 4, Qt::Key_U, kCtrl, "\x15", "3420", {}},
    {"Ctrl+W", "Eradio", "8.5", 3, Qt::Key_W, kCtrl, "\x17", "8.5", {}},
    {"Ctrl+D", "Eradio", "8.5", 0, Qt::Key_D, kCtrl, "\x04", "8.5", {}},
    {"Ctrl+Z after typing", "EdYo", "4", 1, Qt::Key_Z, kCtrl, "\x1a", "4", {}},
    // Keys that are not characters are not filtered.
    {"Delete", "Evueltas", "3420", 0, Qt::Key_Delete, Qt::NoModifier, "\x7f", "420", {}},
    {"Ctrl+Delete is Delete with Ctrl: the word ahead goes", "Eradio", "8.5", 2, Qt::Key_Delete, kCtrl, {}, "8.", {}},
};

void SendKey(trazemo::toolkit::TEdit& field, const KeyCase& c) {
    field.setCursorPosition(c.caret);
    QTest::sendKeyEvent(QTest::Click, &field, c.key, c.text, c.modifiers);
}

}  // namespace

TEST_F(FormTest, EveryModifiedKeyPassesTheFieldsFilter) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        trazemo::toolkit::TEdit* field = Field(*form, c.field);
        field->SetText(c.start);
        field->setFocus();
        messages.boxes.clear();
        SendKey(*field, c);
        EXPECT_EQ(field->Text(), c.after);
        EXPECT_EQ(messages.Texts(), c.boxes);
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(FormTest, AcceleratorsStillWinOverTyping) {
    form->Evueltas->setFocus();
    QTest::sendKeyEvent(QTest::Click, form->Evueltas, Qt::Key_C, "c", Qt::AltModifier);
    EXPECT_EQ(Results(), (QStringList{"0.000", "0.000", "6.935", "6.935"}));
    QTest::sendKeyEvent(QTest::Click, form->Evueltas, Qt::Key_R, "r", Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->Eradio);
    EXPECT_EQ(form->Evueltas->Text(), "3420");
    EXPECT_EQ(form->Eradio->Text(), "8");
}

namespace {

struct CommitCase {
    const char* name;
    const char* field;
    const char* start;
    QString preedit;  // what the input method showed before it committed
    QString commit;
    int replacementStart, replacementLength;
    const char* after;
    std::vector<QString> boxes;
};

const CommitCase kCommitCases[] = {
    {"a whole text at once", "Evueltas", "3420", {}, "-x\u00e9", 0, 0, "3420", {}},
    {"digits go in", "Evueltas", "3420", {}, "12", 0, 0, "342012", {}},
    {"a dead key's e acute", "Eradio", "8", "\u00b4", "\u00e9", 0, 0, "8", {}},
    {"a compose sequence's one half", "Ecorriente", "1", {}, "\u00bd", 0, 0, "1", {}},
    {"beyond the 8-bit range", "EdYo", "4", {}, "\u2212", 0, 0, "4", {}},  // the Unicode minus sign
    // Character by character: each sees the text the ones before it left.
    {"one '.' and one ','", "Ecorriente", "1", {}, ".5,.,", 0, 0, "1.5,", {}},
    {"one minus in Zo", "EdZo", "", {}, "--1-2", 0, 0, "-12", {}},
    {"a minus after a digit in Zo", "EdZo", "", {}, "5-", 0, 0, "", {kIngresa}},
    {"a replacement of the character before the caret", "Evueltas", "3420", {}, "7", -1, 1, "3427", {}},
    {"a refused replacement still removes", "Evueltas", "3420", {}, "x", -1, 1, "342", {}},
};

}  // namespace

TEST_F(FormTest, InputMethodTextPassesTheFilterCharacterByCharacter) {
    for (const CommitCase& c : kCommitCases) {
        SCOPED_TRACE(c.name);
        trazemo::toolkit::TEdit* field = Field(*form, c.field);
        field->SetText(c.start);
        field->setFocus();
        field->end(false);
        messages.boxes.clear();
        if (!c.preedit.isEmpty()) {
            QInputMethodEvent composing(c.preedit, {});
            QCoreApplication::sendEvent(field, &composing);
            EXPECT_EQ(field->Text(), c.start);  // composing puts nothing in the text
        }
        QInputMethodEvent commit;
        commit.setCommitString(c.commit, c.replacementStart, c.replacementLength);
        QCoreApplication::sendEvent(field, &commit);
        EXPECT_EQ(field->Text(), c.after);
        EXPECT_EQ(messages.Texts(), c.boxes);
    }
}

TEST_F(FormTest, DroppedTextIsRefusedByEveryNumericField) {
    for (const char* name : {"Evueltas", "Eradio", "Elongitud", "Ecorriente", "EdYo", "EdZo", "Edeltaa"}) {
        SCOPED_TRACE(name);
        trazemo::toolkit::TEdit* field = Field(*form, name);
        const QString before = field->Text();
        EXPECT_FALSE(field->acceptDrops());
        QMimeData data;
        data.setText("-x5");
        const QPoint inside = field->rect().center();
        QDragEnterEvent enter(inside, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(QPointF(inside), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_EQ(field->Text(), before);
    }
}

TEST_F(FormTest, PastingIsStillNotFiltered) {
    QGuiApplication::clipboard()->setText("-x");
    form->Evueltas->SetText("3420");
    form->Evueltas->setFocus();
    form->Evueltas->end(false);
    QTest::keyClick(form->Evueltas, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form->Evueltas->Text(), "3420-x");
    form->Eradio->SetText("8");
    form->Eradio->end(false);
    form->Eradio->paste();
    EXPECT_EQ(form->Eradio->Text(), "8-x");
}

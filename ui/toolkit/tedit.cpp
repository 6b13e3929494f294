#include "ui/toolkit/tedit.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "ui/toolkit/handlers.h"
#include "ui/toolkit/typed_character.h"

namespace trazemo::toolkit {

namespace {

// The text after an edit that brought in a NUL character, as an edit control
// holding NUL-terminated text ends up with it: what was inserted stops at its
// first NUL, and the text around the insertion stays.
QString CutInsertionAtNul(const QString& before, const QString& after) {
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    inserted.truncate(inserted.indexOf(QChar(0)));
    return after.left(prefix) + inserted + after.right(suffix);
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &TEdit::TextChanged);
}

void TEdit::TextChanged(const QString& text) {
    if (text.contains(QChar(0))) {
        // The NUL never reaches the change handler: the cut text does, once
        // it is in place.
        setText(CutInsertionAtNul(lastText_, text));
        return;
    }
    lastText_ = text;
    RunHandler(OnChange);
}

void TEdit::SetText(const QString& newText) {
    if (newText != text()) setText(newText);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const std::optional<char> typed = TypedCharacter(*event);
    if (!typed || isReadOnly()) {
        QLineEdit::keyPressEvent(event);  // Delete, the arrows and the like: not characters
        return;
    }
    event->accept();
    if (IsPrintable(QChar(static_cast<unsigned char>(*typed)))) {
        for (const QChar character : event->text())
            if (IsPrintable(character)) TypeCharacter(character);
        return;
    }
    // A control character: Backspace, Enter, Escape, Ctrl with a letter.
    char key = *typed;
    if (OnKeyPress) RunHandler([&] { OnKeyPress(key); });
    if (key == 8) {
        backspace();  // Ctrl+H as well
    } else if (key == *typed) {
        // Ctrl+C, Ctrl+V, Ctrl+X and the like act as usual; DEL (Ctrl+Backspace)
        // has nothing to insert.
        if (key != 0x7f) QLineEdit::keyPressEvent(event);
    } else if (IsPrintable(QChar(static_cast<unsigned char>(key)))) {
        insert(QString(QChar(static_cast<unsigned char>(key))));  // the handler typed another character
    }
}

void TEdit::TypeCharacter(QChar character) {
    const char typed = EightBitCharacter(character);
    char key = typed;
    if (OnKeyPress) RunHandler([&] { OnKeyPress(key); });
    if (key == typed)
        insert(QString(character));  // as typed, also beyond the 8-bit range
    else if (key == 8)
        backspace();
    else if (IsPrintable(QChar(static_cast<unsigned char>(key))))
        insert(QString(QChar(static_cast<unsigned char>(key))));  // the handler typed another character
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty() || !OnKeyPress || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);  // composing: nothing is in the text yet
        return;
    }
    // What the input method replaces goes first, then its text is typed one
    // character at a time, then what it is still composing shows again.
    QInputMethodEvent removal;
    removal.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&removal);
    for (const QChar character : commit)
        if (IsPrintable(character)) TypeCharacter(character);
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    event->accept();
}

// Text dragged from elsewhere does not go in.
void TEdit::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }
void TEdit::dragMoveEvent(QDragMoveEvent* event) { event->ignore(); }
void TEdit::dropEvent(QDropEvent* event) { event->ignore(); }

}  // namespace trazemo::toolkit

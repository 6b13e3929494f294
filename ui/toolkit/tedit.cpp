#include "ui/toolkit/tedit.h"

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
    const std::optional<char> key = RunKeyHandler(*event, OnKeyPress);
    if (!key || *key == *TypedCharacter(*event)) {
        QLineEdit::keyPressEvent(event);
    } else if (*key == 0) {
        event->accept();
    } else if (static_cast<unsigned char>(*key) >= 0x20) {
        insert(QString(QChar(static_cast<unsigned char>(*key))));  // the handler typed another character
    }
}

}  // namespace trazemo::toolkit

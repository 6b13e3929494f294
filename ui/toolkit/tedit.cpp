#include "tedit.h"

#include <QKeyEvent>

#include "handlers.h"
#include "typed_character.h"

namespace toolkit {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { RunHandler(OnChange); });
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

}  // namespace toolkit

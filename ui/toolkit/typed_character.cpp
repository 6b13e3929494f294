#include "ui/toolkit/typed_character.h"

#include <QKeyEvent>

#include "ui/toolkit/handlers.h"

namespace trazemo::toolkit {

std::optional<char> TypedCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const int key = event.key();
    if (modifiers & Qt::AltModifier) return std::nullopt;  // accelerators, not typing
    switch (key) {
        case Qt::Key_Backspace: return char(8);
        case Qt::Key_Return:
        case Qt::Key_Enter: return char(13);
        case Qt::Key_Escape: return char(27);
        default: break;
    }
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return char(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    const QChar first = text.front();
    if (first.unicode() < 0x20 || first.unicode() == 0x7f) return std::nullopt;
    return first.unicode() <= 0xff ? char(first.unicode()) : '?';
}

std::optional<char> RunKeyHandler(const QKeyEvent& event, const std::function<void(char& key)>& handler) {
    std::optional<char> key = TypedCharacter(event);
    if (!key || !handler) return std::nullopt;
    RunHandler([&] { handler(*key); });
    return key;
}

}  // namespace trazemo::toolkit

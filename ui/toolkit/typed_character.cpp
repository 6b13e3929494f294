#include "ui/toolkit/typed_character.h"

#include <QKeyEvent>

#include "ui/toolkit/handlers.h"

namespace trazemo::toolkit {

char EightBitCharacter(QChar character) {
    return character.unicode() <= 0xff ? char(character.unicode()) : '?';
}

bool IsPrintable(QChar character) { return character.unicode() >= 0x20 && character.unicode() != 0x7f; }

std::optional<char> TypedCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const int key = event.key();
    const bool control = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    switch (key) {
        // Ctrl+Backspace types DEL instead of deleting a word.
        case Qt::Key_Backspace: return control ? char(0x7f) : char(8);
        case Qt::Key_Return:
        case Qt::Key_Enter: return char(13);
        case Qt::Key_Escape: return char(27);
        default: break;
    }
    // Ctrl with a letter types its control code, with any other key nothing;
    // with Alt as well it types whatever text the layout gives the key, as
    // AltGr does (Ctrl+Alt stands for AltGr on some keyboards).
    if (control && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return char(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty() || !IsPrintable(text.front())) return std::nullopt;
    return EightBitCharacter(text.front());
}

std::optional<char> RunKeyHandler(const QKeyEvent& event, const std::function<void(char& key)>& handler) {
    std::optional<char> key = TypedCharacter(event);
    if (!key || !handler) return std::nullopt;
    RunHandler([&] { handler(*key); });
    return key;
}

}  // namespace trazemo::toolkit

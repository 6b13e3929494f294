#pragma once
// The character a keystroke types, as the program's key handlers see it: one
// 8-bit character, before the control acts on it.

#include <functional>
#include <optional>

class QChar;
class QKeyEvent;

namespace trazemo::toolkit {

// The character of a key event: printable text as an 8-bit character ('?' for
// one outside the 8-bit range), whatever modifier produced it (Shift, AltGr,
// Alt, Ctrl+Alt); Backspace as 8, Ctrl+Backspace as 127 (DEL), Enter as 13,
// Escape as 27, and Ctrl with a letter as that letter's control code (Ctrl+C is
// 3, Ctrl+H 8, Ctrl+V 22, Ctrl+X 24). Keys that type no character (Delete, the
// arrows, Home, Shift+Insert and the like) give nothing. Alt with a letter that
// is an accelerator never gets here: the accelerator takes the key first.
std::optional<char> TypedCharacter(const QKeyEvent& event);

// One character of typed or committed text as a key handler sees it: itself
// when it fits in 8 bits, '?' otherwise.
char EightBitCharacter(QChar character);

// Whether a character is one a field inserts as text (no control character).
bool IsPrintable(QChar character);

// Lets a key handler see the character a key event types. Returns nothing when
// the event types no character or there is no handler (the control acts on the
// key as usual), otherwise the character the handler left: 0 to discard it.
std::optional<char> RunKeyHandler(const QKeyEvent& event, const std::function<void(char& key)>& handler);

}  // namespace trazemo::toolkit

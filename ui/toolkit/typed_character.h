#pragma once
// The character a keystroke types, as the program's key handlers see it: one
// 8-bit character, before the control acts on it.

#include <optional>

class QKeyEvent;

namespace toolkit {

// The character of a key event: printable text as an 8-bit character ('?' for
// one outside the 8-bit range), Backspace as 8, Enter as 13, Escape as 27, and
// Ctrl with a letter as that letter's control code (Ctrl+C is 3, Ctrl+V 22,
// Ctrl+X 24). Keys that type no character (Delete, the arrows, Home, Shift+Insert
// and the like) give nothing.
std::optional<char> TypedCharacter(const QKeyEvent& event);

}  // namespace toolkit

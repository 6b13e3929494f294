#pragma once
// The character a keystroke types, as the program's key handlers see it: one
// 8-bit character, before the control acts on it.

#include <functional>
#include <optional>

class QKeyEvent;

namespace trazemo::toolkit {

// The character of a key event: printable text as an 8-bit character ('?' for
// one outside the 8-bit range), Backspace as 8, Enter as 13, Escape as 27, and
// Ctrl with a letter as that letter's control code (Ctrl+C is 3, Ctrl+V 22,
// Ctrl+X 24). Keys that type no character (Delete, the arrows, Home, Shift+Insert
// and the like) give nothing.
std::optional<char> TypedCharacter(const QKeyEvent& event);

// Lets a key handler see the character a key event types. Returns nothing when
// the event types no character or there is no handler (the control acts on the
// key as usual), otherwise the character the handler left: 0 to discard it.
std::optional<char> RunKeyHandler(const QKeyEvent& event, const std::function<void(char& key)>& handler);

}  // namespace trazemo::toolkit

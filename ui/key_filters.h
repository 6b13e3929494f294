#pragma once
// What may be typed into the numeric fields. Each rule looks at the field's
// whole current text and the typed character, and returns the character to
// insert: the key itself, or 0 to discard the keystroke.

#include <string_view>

namespace trazemo {

constexpr char kBackspace = 8;

// Digits and Backspace only (turns per metre).
char FilterUnsignedInteger(std::string_view text, char key);

// Digits and Backspace; a '.' only while the text has none, a ',' likewise
// (radius, length, current, Ro, angle step).
char FilterUnsignedDecimal(std::string_view text, char key);

// As FilterUnsignedDecimal, and a '-' only while the text has none, wherever the
// caret is (Zo).
char FilterSignedDecimal(std::string_view text, char key);

}  // namespace trazemo

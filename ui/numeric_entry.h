#pragma once
// Reading the numeric fields, and the one message that rejects a value.

#include <string>

class QLocale;

namespace trazemo::toolkit {
class TEdit;
}

namespace trazemo {

// The field's current text as a number, whatever decimal separator it uses;
// `separator` is the one the conversion expects, the locale's. A text that
// does not convert raises the conversion error.
double ReadNumber(const toolkit::TEdit& field, char separator);

// "Pone un valor aceptable!" in a modal box; returns when the user closes it.
void ShowInvalidValueMessage();

// The field texts as the conversions see them: 8-bit characters.
std::string FieldText(const toolkit::TEdit& field);

// The decimal separator the program uses under a locale: ',' where the locale
// writes one, '.' everywhere else.
char DecimalSeparatorOf(const QLocale& locale);

}  // namespace trazemo

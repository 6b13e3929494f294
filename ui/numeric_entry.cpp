#include "ui/numeric_entry.h"

#include <QLocale>

#include "compute/number_text.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/tedit.h"
#include "ui/toolkit/typed_character.h"

namespace trazemo {

std::string FieldText(const toolkit::TEdit& field) {
    // Characters outside the 8-bit range read as '?', as in an 8-bit code page.
    const QString text = field.Text();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) bytes.push_back(toolkit::EightBitCharacter(c));
    return bytes;
}

double ReadNumber(const toolkit::TEdit& field, char separator) {
    return ConvertFieldText(FieldText(field), separator);
}

char DecimalSeparatorOf(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

void ShowInvalidValueMessage() { toolkit::ShowMessageBox(QStringLiteral("Pone un valor aceptable!")); }

}  // namespace trazemo

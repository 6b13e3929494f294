#include "ui/key_filters.h"

namespace trazemo {

namespace {

bool IsDigitOrBackspace(char key) { return (key >= '0' && key <= '9') || key == kBackspace; }

// A sign or separator passes only while the text does not hold it yet. The
// whole text counts, not only the part the key would replace.
bool Refused(std::string_view text, char key, char single) {
    return text.find(single) != std::string_view::npos || key != single;
}

}  // namespace

char FilterUnsignedInteger(std::string_view, char key) { return IsDigitOrBackspace(key) ? key : 0; }

char FilterUnsignedDecimal(std::string_view text, char key) {
    if (!IsDigitOrBackspace(key) && Refused(text, key, '.') && Refused(text, key, ',')) return 0;
    return key;
}

char FilterSignedDecimal(std::string_view text, char key) {
    if (!IsDigitOrBackspace(key) && Refused(text, key, '.') && Refused(text, key, ',') && Refused(text, key, '-'))
        return 0;
    return key;
}

}  // namespace trazemo

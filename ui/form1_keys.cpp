// The key filters of the numeric fields and of the help text.

#include "ui/form1.h"
#include "ui/key_filters.h"
#include "ui/numeric_entry.h"
#include "ui/toolkit/tedit.h"

namespace trazemo {

void TForm1::EvueltasKeyPress(char& key) { key = FilterUnsignedInteger(FieldText(*Evueltas), key); }
void TForm1::EradioKeyPress(char& key) { key = FilterUnsignedDecimal(FieldText(*Eradio), key); }
void TForm1::ElongitudKeyPress(char& key) { key = FilterUnsignedDecimal(FieldText(*Elongitud), key); }
void TForm1::EcorrienteKeyPress(char& key) { key = FilterUnsignedDecimal(FieldText(*Ecorriente), key); }
void TForm1::EdYoKeyPress(char& key) { key = FilterUnsignedDecimal(FieldText(*EdYo), key); }
void TForm1::EdZoKeyPress(char& key) { key = FilterSignedDecimal(FieldText(*EdZo), key); }
void TForm1::EdeltaaKeyPress(char& key) { key = FilterUnsignedDecimal(FieldText(*Edeltaa), key); }

// The help text is there to be read, not edited.
void TForm1::Memo1KeyPress(char& key) { key = 0; }

}  // namespace trazemo

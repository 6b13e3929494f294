#pragma once
// For the tests that drive the real program under a virtual X server: when the
// environment variable TRAZEMO_TEST_TRACE names a file, the program appends to
// it one line per text change of a numeric field, with the text as it then
// stands ("text EdZo: -12"), and one
// per message box it shows ("box: Ingresa un valor aceptable!", line breaks as
// \n), before showing the box as usual. Without the variable nothing changes.

class QWidget;

namespace trazemo {

void TraceForTestsIfAsked(QWidget& window);

}  // namespace trazemo

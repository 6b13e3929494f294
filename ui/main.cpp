#include <QApplication>
#include <QLocale>

#include "decimal_separator.h"
#include "form1.h"
#include "numeric_entry.h"
#include "test_trace.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window with its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.ostrakel.trazemo"));
    // Numbers are read and written with the user's decimal separator.
    trazemo::SetDecimalSeparator(trazemo::DecimalSeparatorOf(QLocale()));
    trazemo::TForm1 form;
    trazemo::TraceForTestsIfAsked(form);
    form.show();
    return application.exec();
}

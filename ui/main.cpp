#include <QApplication>
#include <QLocale>

#include "ui/form1.h"
#include "ui/numeric_entry.h"
#include "ui/test_trace.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window with its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.ostrakel.trazemo"));
    // Numbers are read and written with the user's decimal separator.
    trazemo::TForm1 form(trazemo::DecimalSeparatorOf(QLocale()));
    trazemo::TraceForTestsIfAsked(form);
    form.show();
    return application.exec();
}

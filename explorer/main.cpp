#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>

#include "explorer/explorer_window.h"
#include "explorer/qt_spanish.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("trazemo-explorador"));
    // Lets the desktop match the window with its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.ostrakel.trazemo.explorador"));
    trazemo::explorer::InstallQtSpanish(application);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/trazemo-explorador.png")));
    // Numbers are shown with the user's decimal separator; both are typed.
    const char separator = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    trazemo::explorer::ExplorerWindow window(separator);
    window.resize(1180, 760);
    window.show();
    // trazemo-explorador FILE: the window opens with the system of the file.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
        QString error;
        if (!window.OpenSystemFile(arguments.at(1), error)) QMessageBox::warning(&window, QStringLiteral("Abrir sistema"), error);
    }
    return application.exec();
}

#pragma once
// Qt's own texts (the buttons of the file dialog and of message boxes, the
// context menus of the fields) in Spanish, as everything else the explorer
// shows, whatever the user's language.

class QCoreApplication;

namespace trazemo::explorer {

// Installs Qt's Spanish translation from Qt's translations folder
// (Debian's qt6-translations-l10n), and the few texts it misses (the file
// dialog's "Folder"). False when it is not there: Qt's texts then stay in
// English.
bool InstallQtSpanish(QCoreApplication& application);

}  // namespace trazemo::explorer

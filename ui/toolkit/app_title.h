#pragma once
// The application's title, as the window's message boxes show it.

#include <QString>

namespace trazemo::toolkit {

// The executable's file name without its folder and without everything from
// its first dot; its first letter as stored, the rest in lower case.
QString ApplicationTitleFromPath(const QString& executablePath);

// The title of the running program.
QString ApplicationTitle();

}  // namespace trazemo::toolkit

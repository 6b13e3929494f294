#include "ui/toolkit/app_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace trazemo::toolkit {

QString ApplicationTitleFromPath(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    static const QString title = ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
    return title;
}

}  // namespace trazemo::toolkit

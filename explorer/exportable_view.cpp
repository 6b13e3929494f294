/*
 * Writes text through QSaveFile, which fills a temporary file and replaces the target only on
 * commit, so a failed export leaves an existing file untouched.
 */
#include "explorer/exportable_view.h"

#include <QSaveFile>

namespace trazemo::explorer {

bool WriteTextFile(const QString& file, const std::string& text, QString& error) {
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(text.data(), qint64(text.size())) == qint64(text.size()) &&
        out.commit())
        return true;
    error = QStringLiteral("No se puede escribir «%1»: %2").arg(file, out.errorString());
    return false;
}

}  // namespace trazemo::explorer

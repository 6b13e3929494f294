#include "explorer/qt_spanish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

namespace trazemo::explorer {

namespace {

// The texts Qt 6 asks for under a context that its Spanish translation still
// has under the old one: the file dialog's type of a folder ("Folder" in the
// Tipo column) and of a drive come from QAbstractFileIconProvider.
class QtSpanishGaps : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (context == nullptr || source == nullptr || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (std::strcmp(source, "Folder") == 0) return QStringLiteral("Carpeta");
        if (std::strcmp(source, "Drive") == 0) return QStringLiteral("Unidad");
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

bool InstallQtSpanish(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator) &&
           QCoreApplication::installTranslator(new QtSpanishGaps(&application));
}

}  // namespace trazemo::explorer

#include "explorer/qt_spanish.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

// The file dialog's and the message boxes' buttons come from Qt: in Spanish
// once the translation is installed.
TEST(QtSpanish, QtsOwnButtonsSpeakSpanish) {
    ASSERT_TRUE(trazemo::explorer::InstallQtSpanish(*QApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')).toStdString(), "Cancelar");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text().remove(QLatin1Char('&')).toStdString(), "Aceptar");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')).toStdString(), "Guardar");
}

// The file dialog's Tipo column names a folder from a text Qt's Spanish
// translation files under another context: "Carpeta", not "Folder".
TEST(QtSpanish, TheFileDialogCallsAFolderCarpeta) {
    ASSERT_TRUE(trazemo::explorer::InstallQtSpanish(*QApplication::instance()));
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("medidas")));
    QFileDialog dialog(nullptr, QStringLiteral("Cargar medidas"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const auto folderType = [view] {
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            for (int column = 0; column < view->model()->columnCount(root); ++column)
                if (view->model()->headerData(column, Qt::Horizontal).toString() == QStringLiteral("Tipo"))
                    return view->model()->index(row, column, root).data().toString();
        return QString();
    };
    // The folder's row and its type arrive from the model's own thread.
    for (int wait = 0; wait < 250 && folderType().isEmpty(); ++wait) QTest::qWait(20);
    EXPECT_EQ(folderType().toStdString(), "Carpeta");
}

}  // namespace

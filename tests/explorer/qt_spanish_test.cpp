#include "explorer/qt_spanish.h"

#include <gtest/gtest.h>

#include <QApplication>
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

}  // namespace

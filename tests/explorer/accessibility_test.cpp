// Every control is reached with Tab and has a Spanish name for screen readers.

#include <QAccessible>
#include <QTabWidget>
#include <set>
#include <string>

#include "explorer_fixture.h"

namespace {

using trazemo::explorer_test::ExplorerFixture;

// The controls the keyboard can reach on the window as it shows now.
std::set<QWidget*> TabStops(QWidget& window) {
    std::set<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy())
            stops.insert(widget);
    return stops;
}

std::string Describe(const QWidget* widget) {
    return std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "'";
}

// What a screen reader hears for each control, in the window's words: a
// control left unnamed, or named by Qt in English, is not among them. A list
// names what it shows (its current choice).
const std::set<std::string> kSpanishNames = {
    "Cargar medidas", "Quitar medidas", "Ajustar corriente", "Ajustar desplazamiento", "Ajustar fondo", "Ajustar",
    "Cancelar: Ajuste:",
    "Vueltas por metro", "Radio en centímetros", "Longitud en centímetros", "Corriente en amperios",
    "Paso angular de la suma en radianes", "Restablecer los valores por defecto", "Zo de la sonda en centímetros",
    "Ro de la sonda en centímetros", "Campo en la sonda en militesla, por modelo", "Mapa", "Perfil", "Convergencia",
    "Mapa del campo", "|B|: módulo", "lámina de corriente (exacta)", "a lo largo de Zo, con el Ro de la sonda",
    "Cancelar: Mapa de la hélice:", "Cancelar: Perfil de la hélice:", "Cancelar: Sumas de la hélice:",
    "Exportar la imagen de la vista", "Exportar los datos de la vista en CSV", "Diámetro del hilo en milímetros",
    "Inductancia", "Inductancia del bobinado por modelo",
};

class Accessibility : public ExplorerFixture, public testing::WithParamInterface<int> {};

TEST_P(Accessibility, EveryControlIsATabStopWithItsSpanishName) {
    window->tabs()->setCurrentIndex(GetParam());
    QApplication::processEvents();
    const std::set<QWidget*> stops = TabStops(*window);
    ASSERT_GE(stops.size(), 12u);
    for (QWidget* widget : stops) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << Describe(widget);
        const QString name = accessible->text(QAccessible::Name);
        EXPECT_TRUE(kSpanishNames.count(name.toStdString())) << Describe(widget) << ": '" << name.toStdString() << "'";
    }
    // Tab from the first field goes round every control and back.
    QWidget* first = window->inputs()->turns();
    first->setFocus();
    ASSERT_TRUE(trazemo::explorer_test::WaitUntil([&] { return QApplication::focusWidget() == first; }, 5000));
    std::set<QWidget*> reached{first};
    for (std::size_t i = 0; i < 2 * stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_EQ(QApplication::focusWidget(), first);
    for (QWidget* widget : stops) EXPECT_TRUE(reached.count(widget)) << "not reached: " << Describe(widget);
}

const char* const kTabNames[] = {"Mapa", "Perfil", "Convergencia", "Inductancia"};

INSTANTIATE_TEST_SUITE_P(OnEachTab, Accessibility, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) { return std::string(kTabNames[info.param]); });

}  // namespace

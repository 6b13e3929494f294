// Every control is reached with Tab and has a Spanish name for screen readers.

#include <QAccessible>
#include <QLabel>
#include <QTabWidget>
#include <set>
#include <string>

#include "explorer/map_tab.h"
#include "explorer/map_view.h"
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
    "Cargar medidas", "Origen de z en centímetros", "Quitar medidas", "Ajustar corriente", "Ajustar desplazamiento", "Ajustar fondo", "Ajustar",
    "Cancelar: Ajuste:",
    "Vueltas por metro", "Radio en centímetros", "Longitud en centímetros", "Corriente en amperios",
    "Paso angular de la suma en radianes", "Restablecer los valores por defecto", "Zo de la sonda en centímetros",
    "Ro de la sonda en centímetros", "Campo en la sonda en militesla, por modelo", "Mapa", "Perfil", "Convergencia",
    "Mapa del campo", "|B|: módulo", "lámina de corriente (exacta)", "a lo largo de Zo, con el Ro de la sonda",
    "Cancelar: Mapa de la hélice:", "Cancelar: Perfil de la hélice:", "Cancelar: Sumas de la hélice:",
    "Exportar la imagen de la vista", "Exportar los datos de la vista en CSV", "Diámetro del hilo en milímetros",
    "Inductancia", "Inductancia del bobinado por modelo", "lineal", "Ver todo el mapa", "Solenoide",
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

namespace {

// What changes under the map is what a screen reader hears: the readout, the
// map's note and the keyboard's cursor carry their current text as their
// accessible name or description, not a fixed label.
TEST_F(Accessibility, TheMapsReadoutNoteAndCursorAreSpokenAsShown) {
    trazemo::explorer::MapTab& tab = *window->mapTab();
    trazemo::explorer::MapView& view = *tab.view();
    auto spoken = [](QWidget* widget, QAccessible::Text what) {
        return QAccessible::queryAccessibleInterface(widget)->text(what);
    };
    QTest::mouseMove(&view, view.PixelOf({.rhoCm = 3, .zCm = 10}).toPoint());
    const QString readout = tab.pointer()->text();
    EXPECT_TRUE(readout.contains(QStringLiteral("|B| = "))) << readout.toStdString();
    EXPECT_EQ(spoken(tab.pointer(), QAccessible::Name), readout);
    QTest::mouseMove(&view, view.PixelOf({.rhoCm = 12, .zCm = -4}).toPoint());
    EXPECT_NE(tab.pointer()->text(), readout);
    EXPECT_EQ(spoken(tab.pointer(), QAccessible::Name), tab.pointer()->text());

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Plus);
    EXPECT_FALSE(tab.note()->text().isEmpty());
    EXPECT_EQ(spoken(tab.note(), QAccessible::Name), tab.note()->text());

    QTest::keyClick(&view, Qt::Key_Left);
    const QString cursor = spoken(&view, QAccessible::Description);
    EXPECT_TRUE(cursor.startsWith(QStringLiteral("Ro = "))) << cursor.toStdString();
    EXPECT_EQ(cursor, tab.pointer()->text());
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_NE(spoken(&view, QAccessible::Description), cursor);
    EXPECT_EQ(spoken(&view, QAccessible::Name), QStringLiteral("Mapa del campo"));
}

// Alt and a tab's underlined letter shows that tab; no field's label on the
// left may take the same letter, or the key would go to the field instead.
TEST_F(ExplorerFixture, EachTabsAltKeyIsItsOwn) {
    const auto mnemonic = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    std::set<QChar> fields;
    for (QWidget* panel : {static_cast<QWidget*>(window->inputs()), static_cast<QWidget*>(window->probe())})
        for (const QLabel* label : panel->findChildren<QLabel*>())
            if (label->buddy() && !mnemonic(label->text()).isNull()) fields.insert(mnemonic(label->text()));
    ASSERT_GE(fields.size(), 6u);
    for (int index = 0; index < window->tabs()->count(); ++index) {
        const QString tab = window->tabs()->tabText(index);
        EXPECT_FALSE(fields.count(mnemonic(tab))) << tab.toStdString();
    }
}

}  // namespace

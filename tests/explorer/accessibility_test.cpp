// Every control is reached with Tab and has a Spanish name for screen readers.

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <map>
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
    "Cancelar: Integral de la hélice:",
    "Exportar la imagen de la vista", "Exportar los datos de la vista en CSV", "Diámetro del hilo en milímetros",
    "Inductancia", "Inductancia del bobinado por modelo", "lineal", "sin contorno", "Ver todo el mapa", "Solenoide",
};

class Accessibility : public ExplorerFixture {
protected:
    // The controls of the window as it shows the tab now.
    void ExpectEveryControlIsATabStopWithItsSpanishName() {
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
};

// Every tab the window has, however many.
TEST_F(Accessibility, OnEveryTabEveryControlIsATabStopWithItsSpanishName) {
    ASSERT_GE(window->tabs()->count(), 4);
    for (int tab = 0; tab < window->tabs()->count(); ++tab) {
        SCOPED_TRACE(window->tabs()->tabText(tab).remove(QLatin1Char('&')).toStdString());
        window->tabs()->setCurrentIndex(tab);
        ExpectEveryControlIsATabStopWithItsSpanishName();
    }
}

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

// The letter after a single '&' (lower case), or nothing.
QChar Mnemonic(const QString& text) {
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 2))
        if (text.at(at + 1) != QLatin1Char('&')) return text.at(at + 1).toLower();
    return {};
}

// Alt and an underlined letter reach one control only: every mnemonic of the
// window (the labels of fields, the buttons and check boxes, the tabs and the
// menus, shown or not) is its own, and a label's letter has a field to go to.
// In each menu its entries' letters are their own too.
TEST_F(ExplorerFixture, EveryAltKeyIsItsOwn) {
    std::map<QChar, QStringList> owners;
    const auto take = [&](const QString& text, const QString& kind) {
        if (const QChar letter = Mnemonic(text); !letter.isNull()) owners[letter] << kind + QStringLiteral(" «") + text + QStringLiteral("»");
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (Mnemonic(label->text()).isNull()) continue;
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString() << " has a letter and no field";
        take(label->text(), QStringLiteral("etiqueta"));
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) take(button->text(), QStringLiteral("botón"));
    for (const QTabBar* bar : window->findChildren<QTabBar*>())
        for (int index = 0; index < bar->count(); ++index) take(bar->tabText(index), QStringLiteral("pestaña"));
    for (const QAction* action : window->menuBar()->actions()) take(action->text(), QStringLiteral("menú"));
    ASSERT_GE(owners.size(), 20u);  // the fields, the tabs, the map's choices, the menus…
    for (const auto& [letter, texts] : owners)
        EXPECT_EQ(texts.size(), 1) << "Alt+" << QString(letter).toStdString() << ": " << texts.join(QStringLiteral(", ")).toStdString();

    for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        std::map<QChar, QStringList> entries;
        for (const QAction* action : menu->actions())
            if (const QChar letter = Mnemonic(action->text()); !letter.isNull()) entries[letter] << action->text();
        for (const auto& [letter, texts] : entries)
            EXPECT_EQ(texts.size(), 1) << menu->title().toStdString() << ": " << texts.join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace

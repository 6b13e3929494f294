// What may be typed into each field, and what Enter, Escape, the accelerators
// and the menu do.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "tests/support/expected_messages.h"
#include "tests/support/form_fixture.h"
#include "ui/key_filters.h"
#include "ui/numeric_entry.h"
#include "ui/toolkit/tmemo.h"

using trazemo::FilterSignedDecimal;
using trazemo::FilterUnsignedDecimal;
using trazemo::FilterUnsignedInteger;

namespace {

constexpr char kBs = trazemo::kBackspace;

struct FilterCase {
    const char* text;
    char key;
    bool unsignedInteger, unsignedDecimal, signedDecimal;  // does the key pass?
};

const FilterCase kFilterCases[] = {
    {"12", '7', true, true, true},
    {"12", kBs, true, true, true},
    {"12", '.', false, true, true},
    {"12", ',', false, true, true},
    {"12", '-', false, false, true},
    {"1.2", '.', false, false, false},
    {"1.2", ',', false, true, true},
    {"1,2", ',', false, false, false},
    {"1,2", '.', false, true, true},
    {"1.5,2", '.', false, false, false},
    {"-12", '-', false, false, false},
    {"1-2", '-', false, false, false},
    {"-1.2", ',', false, true, true},
    {"12", ' ', false, false, false},
    {"12", 'e', false, false, false},
    {"12", '+', false, false, false},
    {"12", 22, false, false, false},  // Ctrl+V
    {"12", 3, false, false, false},   // Ctrl+C
    {"12", 13, false, false, false},  // Enter
    {"", '.', false, true, true},
};

}  // namespace

TEST(KeyFilters, EachRuleLetsThroughOnlyItsCharacters) {
    for (const FilterCase& c : kFilterCases) {
        SCOPED_TRACE(std::string(c.text) + " + code " + std::to_string(int(c.key)));
        EXPECT_EQ(FilterUnsignedInteger(c.text, c.key), c.unsignedInteger ? c.key : 0);
        EXPECT_EQ(FilterUnsignedDecimal(c.text, c.key), c.unsignedDecimal ? c.key : 0);
        EXPECT_EQ(FilterSignedDecimal(c.text, c.key), c.signedDecimal ? c.key : 0);
    }
}

TEST_F(FormTest, TypingIsFilteredPerField) {
    struct Case {
        trazemo::toolkit::TEdit* field;
        const char* start;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {form->Evueltas, "", "3.4,2-0 a", "3420"},
        {form->Eradio, "", "8..5,,1-", "8.5,1"},
        {form->Elongitud, "", "6,0,5", "6,05"},
        {form->Ecorriente, "", "1.6.7", "1.67"},
        {form->EdYo, "", "-4.5", "4.5"},
        {form->EdZo, "", "--1-2", "-12"},
        {form->Edeltaa, "", "0.0 1e", "0.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        c.field->SetText(c.start);
        c.field->setFocus();
        QTest::keyClicks(c.field, c.typed);
        EXPECT_EQ(c.field->Text(), c.result);
    }
}

TEST_F(FormTest, MinusInZoPassesWhereverTheCaretIs) {
    form->EdZo->SetText("12");
    form->EdZo->setCursorPosition(0);
    QTest::keyClick(form->EdZo, Qt::Key_Minus);
    EXPECT_EQ(form->EdZo->Text(), "-12");

    // Inside the number the filter lets it through too; the marker's minus rule
    // then refuses the text and empties the field.
    form->EdZo->SetText("12");
    form->EdZo->setCursorPosition(1);
    messages.boxes.clear();
    QTest::keyClick(form->EdZo, Qt::Key_Minus);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{trazemo::expected::kIngresa});
    EXPECT_EQ(form->EdZo->Text(), "");
}

TEST_F(FormTest, TheWholeTextCountsEvenWhenSelected) {
    form->Eradio->SetText("2.5");
    form->Eradio->selectAll();
    QTest::keyClick(form->Eradio, Qt::Key_Period);
    EXPECT_EQ(form->Eradio->Text(), "2.5");
    QTest::keyClick(form->Eradio, Qt::Key_7);  // a digit replaces the selection
    EXPECT_EQ(form->Eradio->Text(), "7");
}

TEST_F(FormTest, ClipboardKeysAreFilteredButDeleteIsNot) {
    QGuiApplication::clipboard()->setText("99");
    form->Evueltas->SetText("3420");
    form->Evueltas->selectAll();
    QTest::keyClick(form->Evueltas, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(form->Evueltas, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Evueltas->Text(), "3420");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "99");

    form->Evueltas->setCursorPosition(0);
    QTest::keyClick(form->Evueltas, Qt::Key_Delete);
    EXPECT_EQ(form->Evueltas->Text(), "420");
    QTest::keyClick(form->Evueltas, Qt::Key_End);
    QTest::keyClick(form->Evueltas, Qt::Key_Backspace);
    EXPECT_EQ(form->Evueltas->Text(), "42");
}

TEST_F(FormTest, TheHelpTextCannotBeChanged) {
    const QString help = form->Memo1->toPlainText();
    QGuiApplication::clipboard()->setText("pegado");
    form->Memo1->setFocus();
    QTest::keyClicks(form->Memo1, "abc 12");
    QTest::keyClick(form->Memo1, Qt::Key_Delete);
    QTest::keyClick(form->Memo1, Qt::Key_Backspace);
    QTest::keyClick(form->Memo1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(form->Memo1, Qt::Key_Insert, Qt::ShiftModifier);
    form->Memo1->selectAll();
    form->Memo1->cut();
    form->Memo1->paste();
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    EXPECT_EQ(form->Memo1->toPlainText(), help);
    EXPECT_EQ(Results(), (QStringList{"", "", "", ""}));  // Enter there presses nothing
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FormTest, EnterCalculatesFromAFieldOrTheComboBox) {
    for (QWidget* where : std::initializer_list<QWidget*>{form->Ecorriente, form->Edeltaa, form->Angulo}) {
        SCOPED_TRACE(where->objectName().toStdString());
        form->Button3->click();
        where->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Results(), (QStringList{"0.000", "0.000", "6.935", "6.935"}));
    }
}

TEST_F(FormTest, EnterPressesTheFocusedButton) {
    form->BCopiar->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form->BCopiar, Qt::Key_Return);
    EXPECT_EQ(Results(), (QStringList{"", "", "", ""}));  // Calcular did not run
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Bt=  mT  Br=  mT  Bz=  mT  B= mT");

    form->Button1->click();
    form->Button3->setFocus();
    QTest::keyClick(form->Button3, Qt::Key_Enter);
    EXPECT_EQ(Results(), (QStringList{" ", " ", " ", " "}));
}

TEST_F(FormTest, AcceleratorsPressButtonsAndFocusFields) {
    form->Edeltaa->setFocus();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Results(), (QStringList{"0.000", "0.000", "6.935", "6.935"}));
    QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(Results(), (QStringList{" ", " ", " ", " "}));

    const std::pair<Qt::Key, trazemo::toolkit::TEdit*> focus[] = {
        {Qt::Key_R, form->Eradio}, {Qt::Key_L, form->Elongitud}, {Qt::Key_O, form->Ecorriente}, {Qt::Key_N, form->Evueltas}};
    for (const auto& [key, field] : focus) {
        QTest::keyClick(form.get(), key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), field) << field->objectName().toStdString();
    }

    QTest::keyClick(form.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, EscapeCerrarAndSalirCloseTheWindow) {
    struct Way {
        const char* name;
        void (*close)(trazemo::TForm1&);
    };
    const Way ways[] = {
        {"Escape in a field", [](trazemo::TForm1& f) { QTest::keyClick(f.EdZo, Qt::Key_Escape); }},
        {"Escape in the help text", [](trazemo::TForm1& f) { QTest::keyClick(f.Memo1, Qt::Key_Escape); }},
        {"Cerrar", [](trazemo::TForm1& f) { f.Button2->click(); }},
        {"Salir", [](trazemo::TForm1& f) { f.Salir1->trigger(); }},
        {"close box", [](trazemo::TForm1& f) { f.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        form = std::make_unique<trazemo::TForm1>('.');
        form->show();
        QApplication::setActiveWindow(form.get());
        form->EdZo->setFocus();
        way.close(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(messages.boxes.empty());
    }
}

TEST(NumericEntry, TheDecimalSeparatorFollowsTheLocale) {
    const std::pair<const char*, char> locales[] = {
        {"en_US", '.'}, {"es_AR", ','}, {"es_MX", '.'}, {"de_DE", ','}, {"C", '.'}, {"ar_EG", '.'},
    };
    for (const auto& [name, separator] : locales)
        EXPECT_EQ(trazemo::DecimalSeparatorOf(QLocale(QString::fromLatin1(name))), separator) << name;
}

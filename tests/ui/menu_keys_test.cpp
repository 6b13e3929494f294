// The menu bar's keys: after Alt is pressed and released the menu bar has the
// keyboard, and Escape, the arrows and Enter work the menu instead of pressing
// Cerrar or Calcular; once the menu lets go, Enter and Escape act as before.

#include <QMenuBar>
#include <QTest>

#include "tests/support/form_fixture.h"

namespace {

// Alt pressed and released on its own, as the keyboard sends it.
void TapAlt(QWidget* focus) {
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt);
}

void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

const QStringList kNoResults{"", "", "", ""};
const QStringList kDefaultResults{"0.000", "0.000", "6.935", "6.935"};

}  // namespace

TEST_F(FormTest, MenuKeysWorkTheMenuAndTheDialogKeysWaitForIt) {
    struct Case {
        const char* name;
        std::vector<Qt::Key> keys;  // after Alt is tapped in Zo
        bool windowOpen;
        QStringList results;
        std::vector<QString> boxes;
    };
    const std::vector<Case> cases = {
        {"Escape leaves the menu", {Qt::Key_Escape}, true, kNoResults, {}},
        {"Right, Enter opens Autores", {Qt::Key_Right, Qt::Key_Enter}, true, kNoResults, {trazemo::AuthorsText()}},
        {"Right, Return opens Autores", {Qt::Key_Right, Qt::Key_Return}, true, kNoResults, {trazemo::AuthorsText()}},
        {"Left wraps round to Autores", {Qt::Key_Left, Qt::Key_Return}, true, kNoResults, {trazemo::AuthorsText()}},
        {"after Escape, Enter calculates again", {Qt::Key_Escape, Qt::Key_Return}, true, kDefaultResults, {}},
        {"after Escape, Escape closes", {Qt::Key_Escape, Qt::Key_Escape}, false, kNoResults, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form = std::make_unique<trazemo::TForm1>('.');
        form->show();
        QApplication::setActiveWindow(form.get());
        form->EdZo->setFocus();
        messages.boxes.clear();

        TapAlt(form->EdZo);
        ASSERT_EQ(QApplication::focusWidget(), form->MainMenu1) << "the menu bar did not take the keyboard";
        for (Qt::Key key : c.keys) Press(key);

        EXPECT_EQ(form->isVisible(), c.windowOpen);
        EXPECT_EQ(Results(), c.results);
        EXPECT_EQ(messages.Texts(), c.boxes);
        if (c.windowOpen) {
            EXPECT_EQ(form->EdZo->Text(), "0");
        }
    }
}

TEST_F(FormTest, EscapeLeavesTheMenuAndGivesTheKeyboardBack) {
    form->Ecorriente->setFocus();
    TapAlt(form->Ecorriente);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->Ecorriente);
    QTest::keyClicks(form->Ecorriente, "5");
    EXPECT_EQ(form->Ecorriente->Text(), "1.675");
}

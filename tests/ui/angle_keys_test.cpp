// The angle's arrow keys and mouse wheel step from the item its text selected:
// after a typed "1" completes to "180", Up goes to "0"; with no item selected
// (the text cleared, or other text typed) either direction picks the first.

#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "tests/support/form_fixture.h"
#include "ui/calc_state.h"

namespace {

void Wheel(QWidget* target, int notches) {
    const QPointF inside(target->rect().center());
    QWheelEvent wheel(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

}  // namespace

TEST_F(FormTest, AngleArrowsAndWheelFollowTheSelectedItem) {
    struct Case {
        const char* name;
        int startIndex;
        const char* typed;  // over the whole text; "\b" clears it
        std::function<void(trazemo::toolkit::TComboBox*)> step;
        int index;
        const char* text;
        double sign;  // of the radius the marker uses: + for the "0" side
    };
    auto key = [](Qt::Key k) { return [k](trazemo::toolkit::TComboBox* box) { QTest::keyClick(box, k); }; };
    auto wheel = [](int notches) { return [notches](trazemo::toolkit::TComboBox* box) { Wheel(box, notches); }; };
    const Case cases[] = {
        {"1 completes to 180, then Up", 0, "1", key(Qt::Key_Up), 0, "0", +1},
        {"1 completes to 180, then Down stays", 0, "1", key(Qt::Key_Down), 1, "180", -1},
        {"0 typed, then Down", 1, "0", key(Qt::Key_Down), 1, "180", -1},
        {"cleared, then Down picks the first", 1, "\b", key(Qt::Key_Down), 0, "0", +1},
        {"cleared, then Up picks the first", 1, "\b", key(Qt::Key_Up), 0, "0", +1},
        {"other text, then Down picks the first", 0, "7", key(Qt::Key_Down), 0, "0", +1},
        {"1 completes to 180, then the wheel up", 0, "1", wheel(1), 0, "0", +1},
        {"cleared, then the wheel down picks the first", 1, "\b", wheel(-1), 0, "0", +1},
        {"item 0, then the wheel down", 0, "", wheel(-1), 1, "180", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trazemo::toolkit::TComboBox* angle = form->Angulo;
        angle->SetItemIndex(c.startIndex);
        angle->setFocus();
        angle->lineEdit()->selectAll();
        const QString typed = QString::fromLatin1(c.typed);
        if (typed == "\b")
            QTest::keyClick(angle, Qt::Key_Backspace);
        else
            QTest::keyClicks(angle, typed);
        c.step(angle);
        EXPECT_EQ(angle->ItemIndex(), c.index);
        EXPECT_EQ(angle->Text(), c.text);
        EXPECT_EQ(angle->currentIndex(), c.index);  // the drop-down list agrees
        EXPECT_EQ(trazemo::CalcState.a, c.sign * 0.08);
        EXPECT_TRUE(messages.boxes.empty());
    }
}

#pragma once
// Helpers of the toolkit's tests: a window made active and a control given the
// focus as the user would, and keys delivered to the focused control.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace trazemo::toolkit_test {

// Shows a top-level widget and makes it the active window, as the user's
// click on it would.
inline ::testing::AssertionResult ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return ::testing::AssertionFailure() << "the window did not become active";
    return ::testing::AssertionSuccess();
}

// Gives a control of an active window the keyboard focus.
inline ::testing::AssertionResult Focus(QWidget& control) {
    control.setFocus(Qt::OtherFocusReason);
    QWidget* focus = QApplication::focusWidget();
    if (focus != &control)
        return ::testing::AssertionFailure()
               << "focus is on " << (focus ? focus->metaObject()->className() : "nothing");
    return ::testing::AssertionSuccess();
}

// A key as the user presses it: delivered to the control that has the focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    QTest::keyClick(focus, key, modifiers);
}

inline void TypeText(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the focus";
    QTest::keyClicks(focus, text);
}

}  // namespace trazemo::toolkit_test

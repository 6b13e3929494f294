#include "ui/toolkit/dialog_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

namespace trazemo::toolkit {

namespace {
// A menu bar is in use while one of its items is highlighted.
bool MenuInUse(QObject* object) {
    const auto* menuBar = qobject_cast<QMenuBar*>(object);
    return menuBar && menuBar->activeAction();
}

bool Press(QAbstractButton* button) {
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
}
}  // namespace

DialogKeys::DialogKeys(QWidget* window, QAbstractButton* defaultButton, QAbstractButton* cancelButton)
    : QObject(window), window_(window), defaultButton_(defaultButton), cancelButton_(cancelButton) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void DialogKeys::FocusChanged(QWidget* now) {
    if (!now || now->window() != window_) return;
    if (!qobject_cast<QMenuBar*>(now)) {
        lastControl_ = now;
        return;
    }
    // The menu bar keeps the focus after it has run an item that showed a box;
    // once it is done (no item highlighted) the control gets it back.
    QTimer::singleShot(0, this, [this, menuBar = QPointer<QWidget>(now)] {
        if (menuBar && menuBar->hasFocus() && !MenuInUse(menuBar) && lastControl_) lastControl_->setFocus();
    });
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != window_) return false;  // message boxes, open drop-down lists
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    // Escape leaves the menu, Enter opens the highlighted item.
    if (MenuInUse(target) || MenuInUse(QApplication::focusWidget())) return false;

    if (key->key() == Qt::Key_Escape) return Press(cancelButton_);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;

    QWidget* focus = QApplication::focusWidget();
    if (auto* button = qobject_cast<QAbstractButton*>(focus)) return Press(button);
    if (qobject_cast<QPlainTextEdit*>(focus)) return false;  // a multi-line text keeps Enter
    return Press(defaultButton_);
}

}  // namespace trazemo::toolkit

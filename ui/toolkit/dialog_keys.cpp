#include "ui/toolkit/dialog_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace trazemo::toolkit {

namespace {
bool Press(QAbstractButton* button) {
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
}
}  // namespace

DialogKeys::DialogKeys(QWidget* window, QAbstractButton* defaultButton, QAbstractButton* cancelButton)
    : QObject(window), window_(window), defaultButton_(defaultButton), cancelButton_(cancelButton) {
    qApp->installEventFilter(this);
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != window_) return false;  // message boxes, open drop-down lists
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;

    if (key->key() == Qt::Key_Escape) return Press(cancelButton_);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;

    QWidget* focus = QApplication::focusWidget();
    if (auto* button = qobject_cast<QAbstractButton*>(focus)) return Press(button);
    if (qobject_cast<QPlainTextEdit*>(focus)) return false;  // a multi-line text keeps Enter
    return Press(defaultButton_);
}

}  // namespace trazemo::toolkit

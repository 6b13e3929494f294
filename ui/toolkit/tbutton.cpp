#include "ui/toolkit/tbutton.h"

#include <QEvent>

#include "ui/toolkit/handlers.h"

namespace trazemo::toolkit {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { RunHandler(OnClick); });
}

bool TButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled()) click();
        return true;
    }
    return QPushButton::event(event);
}

}  // namespace trazemo::toolkit

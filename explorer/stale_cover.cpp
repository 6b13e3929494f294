#include "explorer/stale_cover.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace trazemo::explorer {

StaleCover::StaleCover(QWidget& view) : QWidget(&view), view_(view), note_(new QLabel(this)) {
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignCenter);
    note_->setAutoFillBackground(true);
    note_->setMargin(6);
    note_->setStyleSheet(QStringLiteral("background: #fff4d6; color: #5a3b00; border: 1px solid #c9a24a;"));
    note_->setAccessibleDescription(QStringLiteral("Aviso sobre la vista"));
    // Clicks stop here: the view under the veil is not the fields' one.
    setAttribute(Qt::WA_NoMousePropagation);
    view_.installEventFilter(this);
    hide();
}

void StaleCover::SetNote(const QString& note) {
    note_->setText(note);
    note_->setAccessibleName(note);
    Place();
    setVisible(!note.isEmpty());
    if (!note.isEmpty()) raise();
}

void StaleCover::Place() {
    setGeometry(view_.rect());
    // The note in the middle, as tall as its lines need at its width.
    const int width = std::clamp(view_.width() - 16, 60, 460);
    const int height = std::min(note_->heightForWidth(width), view_.height());
    note_->setGeometry((view_.width() - width) / 2, (view_.height() - height) / 2, width, height);
}

bool StaleCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::Resize) Place();
    return QWidget::eventFilter(watched, event);
}

void StaleCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128, 150));
}

}  // namespace trazemo::explorer

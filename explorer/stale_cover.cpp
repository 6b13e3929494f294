#include "explorer/stale_cover.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace trazemo::explorer {

StaleCover::StaleCover(QWidget& view) : QWidget(&view), view_(view), note_(new QLabel(this)) {
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignCenter);
    note_->setAutoFillBackground(true);
    note_->setMargin(8);
    note_->setStyleSheet(QStringLiteral("background: #fff4d6; color: #5a3b00; border: 1px solid #c9a24a;"));
    note_->setAccessibleDescription(QStringLiteral("Aviso sobre la vista"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(note_, 0, Qt::AlignCenter);
    layout->addStretch(1);
    // Clicks stop here: the view under the veil is not the fields' one.
    setAttribute(Qt::WA_NoMousePropagation);
    view_.installEventFilter(this);
    setGeometry(view_.rect());
    hide();
}

void StaleCover::SetNote(const QString& note) {
    note_->setText(note);
    note_->setAccessibleName(note);
    note_->setMaximumWidth(std::max(120, view_.width() - 16));
    setVisible(!note.isEmpty());
    if (!note.isEmpty()) raise();
}

bool StaleCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::Resize) {
        setGeometry(view_.rect());
        note_->setMaximumWidth(std::max(120, view_.width() - 16));
    }
    return QWidget::eventFilter(watched, event);
}

void StaleCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128, 150));
}

}  // namespace trazemo::explorer

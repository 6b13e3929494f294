#include "explorer/stale_cover.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace trazemo::explorer {

namespace {

void SayDescriptionChanged(QWidget& widget) {
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

StaleCover::StaleCover(QWidget& view, QLabel* outsideNote)
    : QWidget(&view), view_(view), note_(outsideNote ? outsideNote : new QLabel(this)), outside_(outsideNote) {
    note_->setWordWrap(true);
    note_->setAutoFillBackground(true);
    note_->setMargin(outside_ ? 3 : 6);
    note_->setStyleSheet(QStringLiteral("background: #fff4d6; color: #5a3b00; border: 1px solid #c9a24a;"));
    note_->setAccessibleDescription(QStringLiteral("Aviso sobre la vista"));
    if (outside_) note_->hide();
    else note_->setAlignment(Qt::AlignCenter);
    // Clicks stop here: the view under the veil is not the fields' one.
    setAttribute(Qt::WA_NoMousePropagation);
    view_.installEventFilter(this);
    viewDescription_ = view_.accessibleDescription();
    hide();
}

QString StaleCover::Note() const { return isHidden() ? QString() : note_->text(); }

void StaleCover::SetNote(const QString& note, const QString& spokenText) {
    const bool wasVeiled = !isHidden();
    const QString spoken = note.isEmpty() || spokenText.isEmpty() ? note : spokenText;
    note_->setText(note);
    note_->setAccessibleName(spoken);
    if (outside_) note_->setVisible(!note.isEmpty());
    Place();
    setVisible(!note.isEmpty());
    if (!note.isEmpty()) raise();
    // What a screen reader says of the view: the note first while it stands.
    if (!wasVeiled) viewDescription_ = view_.accessibleDescription();
    view_.setAccessibleDescription(note.isEmpty()                ? viewDescription_
                                   : viewDescription_.isEmpty() ? spoken
                                                                : spoken + QLatin1Char(' ') + viewDescription_);
    SayDescriptionChanged(view_);
}

void StaleCover::Place() {
    setGeometry(view_.rect());
    if (outside_) return;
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

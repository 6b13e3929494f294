#include "explorer/inputs_column.h"

#include <QEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace trazemo::explorer {

InputsColumn::InputsColumn(std::initializer_list<QWidget*> panels, QWidget* parent) : QScrollArea(parent) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* panel : panels) layout->addWidget(panel);
    layout->addStretch(1);
    setWidget(column);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("inputsColumn"));
    column->installEventFilter(this);
}

QSize InputsColumn::minimumSizeHint() const {
    // The scroll bar's room always: the panels keep their width whether it
    // shows or not (a system's table, a long note), and nothing moves sideways.
    const QSize panels = widget()->minimumSizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {panels.width() + bar, leastHeight_ > 0 ? leastHeight_ : panels.height()};
}

void InputsColumn::showEvent(QShowEvent* event) {
    // The panels' height as they first show, styled: the solenoid's fields.
    if (leastHeight_ == 0) {
        leastHeight_ = widget()->minimumSizeHint().height();
        updateGeometry();
    }
    QScrollArea::showEvent(event);
}

bool InputsColumn::eventFilter(QObject* watched, QEvent* event) {
    // The panels' size changed (a system's table came or went): so may the column's width.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QSize InputsColumn::sizeHint() const {
    const QSize least = minimumSizeHint();
    return {least.width(), std::max(least.height(), widget()->sizeHint().height())};
}

}  // namespace trazemo::explorer

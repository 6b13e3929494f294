#include "explorer/chart_column.h"

#include <QEvent>
#include <algorithm>

namespace trazemo::explorer {

namespace {

// Below this the profile's chart is the first to need the room: its title,
// legend and axes take about half of it.
constexpr int kUpperComfortable = 240;

}  // namespace

ChartColumn::ChartColumn(QWidget* upper, QWidget* lower, int lowerLeast, int lowerMost, QWidget* parent)
    : QWidget(parent), upper_(upper), lower_(lower), lowerLeast_(lowerLeast), lowerMost_(lowerMost) {
    upper_->setParent(this);
    lower_->setParent(this);
    // Shown or hidden, the residuals change the column's division.
    lower_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize ChartColumn::minimumSizeHint() const {
    const QSize upper = upper_->minimumSizeHint();
    const int lower = lower_->isVisibleTo(this) ? lowerLeast_ : 0;
    return {upper.width(), std::max(upper.height(), 0) + lower};
}

QSize ChartColumn::sizeHint() const {
    const QSize upper = upper_->sizeHint();
    const int lower = lower_->isVisibleTo(this) ? lowerMost_ : 0;
    return {upper.width(), upper.height() + lower};
}

int ChartColumn::LowerHeight(int height) const {
    if (!lower_->isVisibleTo(this)) return 0;
    const int third = std::min(height / 3, lowerMost_);
    return std::max(lowerLeast_, std::min(third, height - kUpperComfortable));
}

void ChartColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

bool ChartColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lower_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        updateGeometry();
        Place();
    }
    return QWidget::eventFilter(watched, event);
}

void ChartColumn::Place() {
    const int lower = LowerHeight(height());
    upper_->setGeometry(0, 0, width(), height() - lower);
    if (lower > 0) lower_->setGeometry(0, height() - lower, width(), lower);
}

}  // namespace trazemo::explorer

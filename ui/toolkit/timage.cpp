#include "timage.h"

#include <QPainter>

namespace toolkit {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

QImage& TImage::Canvas() {
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter(this).drawImage(0, 0, picture_);
}

}  // namespace toolkit

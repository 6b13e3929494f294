#include "ui/toolkit/timage.h"

#include <QPainter>

namespace trazemo::toolkit {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(picture_, [this] { update(); });
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter(this).drawImage(0, 0, picture_);
}

}  // namespace trazemo::toolkit

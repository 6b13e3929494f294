#include "tshape.h"

#include <QPainter>

namespace toolkit {

TShape::TShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::red);
    // The rectangle's right and bottom edges are outside the circle.
    painter.drawEllipse(QRect(0, 2, 4, 4));
}

}  // namespace toolkit

#include "ui/toolkit/tshape.h"

#include <QImage>
#include <QPainter>

#include "ui/toolkit/tcanvas.h"

namespace trazemo::toolkit {

TShape::TShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TShape::paintEvent(QPaintEvent*) {
    // Drawn pixel by pixel on a transparent raster, so that the marker has the
    // same pixels as the picture's own circles.
    QImage shape(size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    TCanvas canvas(shape, nullptr);
    canvas.SetPenColor(Qt::black);
    canvas.SetBrushColor(Qt::red);
    canvas.Ellipse(0, 2, 5, 7);
    QPainter(this).drawImage(0, 0, shape);
}

}  // namespace trazemo::toolkit

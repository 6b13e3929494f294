#include "ui/toolkit/tcanvas.h"

#include "ui/toolkit/raster.h"

namespace trazemo::toolkit {

TCanvas::TCanvas(QImage& image, std::function<void()> changed) : image_(image), changed_(std::move(changed)) {}

void TCanvas::SetPixel(int x, int y, const QColor& color) { image_.setPixelColor(x, y, color); }

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    RasterLine(penX_, penY_, x, y, {image_.width(), image_.height()},
               [this](int px, int py) { SetPixel(px, py, pen_); });
    MoveTo(x, y);
    if (changed_) changed_();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    RasterEllipse(
        x1, y1, x2, y2, {image_.width(), image_.height()}, [this](int px, int py) { SetPixel(px, py, pen_); },
        [this](int px, int py) { SetPixel(px, py, brush_); });
    if (changed_) changed_();
}

}  // namespace trazemo::toolkit

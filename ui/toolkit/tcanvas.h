#pragma once
// Drawing on a picture box's raster with a pen and a brush: the pen draws
// lines and outlines one pixel wide in its colour, the brush fills the inside
// of ellipses. Pixels are set exactly as raster.h says, with no smoothing.

#include <QColor>
#include <QImage>
#include <functional>

namespace trazemo::toolkit {

class TCanvas {
public:
    // Draws on `image`, which must outlive the canvas; `changed` runs after
    // every figure, so that whoever shows the image can repaint it.
    TCanvas(QImage& image, std::function<void()> changed);

    QColor PenColor() const { return pen_; }
    void SetPenColor(const QColor& color) { pen_ = color; }
    QColor BrushColor() const { return brush_; }
    void SetBrushColor(const QColor& color) { brush_ = color; }

    // The pen's position; LineTo draws from it up to, not including, the given
    // point, and leaves the pen there.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The ellipse inscribed in (x1, y1)-(x2, y2), right and bottom edges excluded.
    void Ellipse(int x1, int y1, int x2, int y2);

private:
    void SetPixel(int x, int y, const QColor& color);

    QImage& image_;
    std::function<void()> changed_;
    QColor pen_ = Qt::black;
    QColor brush_ = Qt::white;
    int penX_ = 0, penY_ = 0;
};

}  // namespace trazemo::toolkit

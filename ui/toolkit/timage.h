#pragma once
// A picture box: shows its raster once it has one, and nothing before.

#include <QImage>
#include <QWidget>
#include <memory>

#include "ui/toolkit/tcanvas.h"

namespace trazemo::toolkit {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    bool HasPicture() const { return !picture_.isNull(); }
    // The raster as drawn so far; a null image before the first drawing.
    const QImage& Picture() const { return picture_; }
    // The canvas to draw with: on first use the box gets a white bitmap of its
    // own size.
    TCanvas& Canvas();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace trazemo::toolkit

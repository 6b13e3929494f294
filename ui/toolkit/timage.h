#pragma once
// A picture box: shows its raster once it has one, and nothing before.

#include <QImage>
#include <QWidget>

namespace toolkit {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    bool HasPicture() const { return !picture_.isNull(); }
    // The raster to draw on: on first use, a white bitmap of the box's size.
    QImage& Canvas();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace toolkit

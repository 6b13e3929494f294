#pragma once
// The point marker's shape: a red circle with a black one-pixel outline,
// inscribed in (0, 2)-(5, 7) of its box.

#include <QWidget>

namespace trazemo::toolkit {

class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trazemo::toolkit

#pragma once
// The window's left column: the winding's (or system's) fields over the
// probe's. A coil system's table makes it taller than the solenoid's fields:
// the column then scrolls, and the window keeps the smallest height of the
// solenoid it opens with instead of outgrowing a small screen.

#include <QScrollArea>
#include <initializer_list>

namespace trazemo::explorer {

class InputsColumn : public QScrollArea {
public:
    // The column of `panels`, top to bottom, as tall at least as they first show.
    InputsColumn(std::initializer_list<QWidget*> panels, QWidget* parent = nullptr);

    // As wide as the panels' widest and the scroll bar's room; as tall as
    // they first showed.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int leastHeight_ = 0;  // 0 until first shown
};

}  // namespace trazemo::explorer

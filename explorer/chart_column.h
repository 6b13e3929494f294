#pragma once
// The profile's chart with the residuals' chart under it, when it is shown.
// The residuals give way first: they take a third of the height, at most
// their tallest, but never so much that the profile's chart has less than a
// comfortable height while they are above their least; the profile's chart
// has the rest, two thirds or more.

#include <QWidget>

namespace trazemo::explorer {

class ChartColumn : public QWidget {
public:
    // Both charts become the column's children.
    ChartColumn(QWidget* upper, QWidget* lower, int lowerLeast, int lowerMost, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // The residuals' height for a column of `height` pixels; 0 when they are hidden.
    int LowerHeight(int height) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QWidget* upper_;
    QWidget* lower_;
    int lowerLeast_, lowerMost_;
};

}  // namespace trazemo::explorer

#pragma once
// What a chart's axes say and where: every axis a category axis whose labels
// are PictureNumber of the value where each stands (10 to its power on a
// decade axis), distinct, in order within the axis's range; and, laid out at
// a size, each label drawn whole, centred on its value.

#include <gtest/gtest.h>

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QXYSeries>
#include <cmath>
#include <set>

#include "plot/number_axis.h"
#include "plot/picture_text.h"

namespace trazemo::plot::tests {

// The value the label of a category ending at `end` names: a tiny span's
// axis counts in a unit of its size.
inline double NamedValue(const QCategoryAxis& axis, double end, bool decades) {
    return decades ? std::pow(10.0, end) : end * ValueUnit(axis);
}

inline void ExpectLabelsAreTheirValues(QChart& chart, char separator, bool decades) {
    ASSERT_FALSE(chart.axes().isEmpty());
    for (QAbstractAxis* abstract : chart.axes()) {
        SCOPED_TRACE(abstract->titleText().toStdString());
        auto* axis = qobject_cast<QCategoryAxis*>(abstract);
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
        EXPECT_TRUE(std::isfinite(axis->min()) && std::isfinite(axis->max()) && axis->min() < axis->max())
            << axis->min() << " to " << axis->max();
        const QStringList labels = axis->categoriesLabels();
        EXPECT_GE(labels.size(), 2) << labels.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(std::set<QString>(labels.begin(), labels.end()).size(), std::size_t(labels.size()));
        double previous = -INFINITY;
        for (const QString& label : labels) {
            const double end = axis->endValue(label);
            EXPECT_GT(end, previous) << label.toStdString();
            EXPECT_GE(end, axis->min()) << label.toStdString();
            EXPECT_LE(end, axis->max()) << label.toStdString();
            EXPECT_EQ(label, PictureNumber(NamedValue(*axis, end, decades), separator)) << "at " << end;
            previous = end;
        }
    }
}

// Lays the chart out at `size` in a scene of its own: each label of each axis
// is drawn once, whole, its centre where the chart maps its value.
inline void ExpectLabelsDrawnAtTheirValues(QChart& chart, QSizeF size) {
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(QPointF(0, 0), size));
    chart.layout()->activate();
    for (QAbstractAxis* abstract : chart.axes()) {
        SCOPED_TRACE(abstract->titleText().toStdString());
        auto* axis = qobject_cast<QCategoryAxis*>(abstract);
        ASSERT_NE(axis, nullptr);
        QAbstractSeries* mapped = nullptr;  // a series on this axis, to map its values
        for (QAbstractSeries* series : chart.series())
            if (series->attachedAxes().contains(axis)) mapped = series;
        ASSERT_NE(mapped, nullptr);
        const bool horizontal = axis->orientation() == Qt::Horizontal;
        for (const QString& label : axis->categoriesLabels()) {
            const QGraphicsTextItem* drawn = nullptr;
            int count = 0;
            for (QGraphicsItem* item : scene.items())
                if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                    text && text->isVisible() && text->toPlainText() == label && chart.isAncestorOf(text)) {
                    // The same text may stand on two axes: the one on this axis's side.
                    const QPointF centre = text->sceneBoundingRect().center();
                    const QRectF plot = chart.plotArea();
                    const bool below = centre.y() > plot.bottom() + 4;
                    const bool onThisSide =
                        horizontal ? below
                                   : !below && (axis->alignment() == Qt::AlignLeft ? centre.x() < plot.left()
                                                                                   : centre.x() > plot.right());
                    if (onThisSide) drawn = text, ++count;
                }
            ASSERT_EQ(count, 1) << label.toStdString();
            const QPointF centre = drawn->sceneBoundingRect().center();
            const double end = axis->endValue(label);
            const QPointF at = chart.mapToPosition(horizontal ? QPointF(end, 0) : QPointF(0, end), mapped);
            if (horizontal) EXPECT_NEAR(centre.x(), at.x(), 1.5) << label.toStdString();
            else EXPECT_NEAR(centre.y(), at.y(), 1.5) << label.toStdString();
        }
    }
    scene.removeItem(&chart);
}

}  // namespace trazemo::plot::tests

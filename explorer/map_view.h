#pragma once
// The field map drawn to the size of the widget, with the probe marked on it.
// The pointer reads the grid point nearest it, and a click fixes the probe at
// that same point. The wheel zooms about the pointer and a drag pans; from the
// keyboard the arrows move a cursor over the grid (Shift: ten points at a
// time), Enter or Space fixes the probe at it, + and − zoom about it, Ctrl
// with the arrows pans, and Inicio (or 0) shows the whole region again. The
// view only asks for a new region: its owner computes the map of it.

#include <QImage>
#include <QWidget>
#include <optional>

#include "explorer/explorer_inputs.h"
#include "plot/field_map_plot.h"

namespace trazemo::explorer {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);

    // The map and how to draw it; options.region is the part of the plane shown.
    void SetMap(models::FieldMap map, const plot::MapPlotOptions& options);
    void SetProbe(const PlanePoint& probe);
    const std::optional<PlanePoint>& Probe() const { return probe_; }
    const std::optional<models::FieldMap>& Map() const { return map_; }
    const plot::MapPlotOptions& Options() const { return options_; }

    // The point of the plane under a pixel of the widget, when it is on the map.
    std::optional<PlanePoint> PointAt(QPointF pixel) const;
    // The grid point nearest that point: what the pointer reads and a click fixes.
    std::optional<PlanePoint> GridPointAt(QPointF pixel) const;
    // Where a point of the plane is drawn in the widget.
    QPointF PixelOf(const PlanePoint& point) const;
    // The keyboard's grid point, once the arrows have moved it.
    std::optional<PlanePoint> CursorPoint() const;

signals:
    // The picture of a new map (its colours and field lines) is drawn.
    void Drawn();
    void PointerMoved(const trazemo::models::PlanePoint& point);
    void CursorMoved(const trazemo::models::PlanePoint& point);
    void PointerLeft();
    void ProbeChosen(const trazemo::models::PlanePoint& point);
    // A region zoomed about a point, which stays where it is drawn: the
    // whole room of the picture at the new scale (> 1: closer).
    void ZoomRequested(const trazemo::models::PlanePoint& about, const trazemo::plot::MapRegion& region);
    void PanRequested(double drCm, double dzCm);
    void WholeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    plot::MapLayout Layout() const;
    void MoveCursor(int rows, int columns);
    void ZoomAbout(QPointF pixel, double factor);
    void ZoomAboutCursor(double factor);
    void PanByFraction(double acrossFraction, double upFraction);

    std::optional<models::FieldMap> map_;
    plot::MapPlotOptions options_;
    QImage picture_;  // the map at the widget's size; null when stale
    std::optional<PlanePoint> probe_;
    int cursorRow_ = -1, cursorColumn_ = -1;  // the keyboard's grid point
    std::optional<QPointF> pressedAt_;         // where the left button went down
    QPointF dragged_;                          // how far the picture is dragged, in pixels
    bool dragging_ = false;
};

}  // namespace trazemo::explorer

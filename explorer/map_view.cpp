#include "explorer/map_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "models/map_lines.h"
#include "plot/map_layout.h"

namespace trazemo::explorer {

namespace {

// A press that moves farther than this (pixels) is a drag, not a click.
constexpr double kDragThreshold = 4;
// Each step of the wheel or of + and −.
constexpr double kZoomStep = 1.25, kKeyZoomStep = 1.5;

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(360, 260);  // a low picture draws its titles and legend in one line each
    setAccessibleName(QStringLiteral("Mapa del campo"));
    setAccessibleDescription(QStringLiteral(
        "Las flechas mueven el cursor por la malla; Intro o Espacio fija la sonda en él; + y − acercan y alejan, "
        "Control con las flechas desplaza, Inicio muestra todo."));
}

void MapView::SetMap(models::FieldMap map, const plot::MapPlotOptions& options) {
    // The cursor stays at its point of the plane while that is on the new grid.
    const std::optional<PlanePoint> cursor = CursorPoint();
    map_ = std::move(map);
    options_ = options;
    cursorRow_ = cursorColumn_ = -1;
    if (cursor) {
        const models::PointSet& g = map_->grid;
        const plot::MapRegion region = options_.region ? *options_.region : plot::RegionOf(g);
        if (cursor->rhoCm >= region.rFrom && cursor->rhoCm <= region.rTo && cursor->zCm >= region.zFrom &&
            cursor->zCm <= region.zTo) {
            cursorRow_ = g.zo.Nearest(cursor->zCm);
            cursorColumn_ = g.ro.Nearest(cursor->rhoCm);
        }
    }
    // While the map has the focus its cursor shows: in the middle of a map that lost it.
    if (cursorRow_ < 0 && hasFocus()) {
        cursorRow_ = map_->grid.Rows() / 2;
        cursorColumn_ = map_->grid.Columns() / 2;
    }
    picture_ = QImage();
    dragged_ = QPointF();
    update();
}

void MapView::SetProbe(const PlanePoint& probe) {
    probe_ = probe;
    update();
}

plot::MapLayout MapView::Layout() const {
    const plot::MapRegion region = options_.region ? *options_.region : plot::RegionOf(map_->grid);
    return plot::FieldMapLayout(region, size(), options_.separator);
}

std::optional<PlanePoint> MapView::PointAt(QPointF pixel) const {
    if (!map_) return std::nullopt;
    const plot::MapLayout layout = Layout();
    if (!layout.map.contains(pixel)) return std::nullopt;
    return PlanePoint{.rhoCm = layout.rMin + (pixel.x() - layout.map.left()) / layout.pixelsPerCm,
                      .zCm = layout.zMin + (layout.map.bottom() - pixel.y()) / layout.pixelsPerCm};
}

std::optional<PlanePoint> MapView::GridPointAt(QPointF pixel) const {
    const std::optional<PlanePoint> point = PointAt(pixel);
    if (!point) return std::nullopt;
    const models::PointSet& g = map_->grid;
    return PlanePoint{.rhoCm = g.ro.Value(g.ro.Nearest(point->rhoCm)), .zCm = g.zo.Value(g.zo.Nearest(point->zCm))};
}

QPointF MapView::PixelOf(const PlanePoint& point) const {
    if (!map_) return {};
    return Layout().ToPixel(point.rhoCm, point.zCm);
}

std::optional<PlanePoint> MapView::CursorPoint() const {
    if (!map_ || cursorRow_ < 0) return std::nullopt;
    return PlanePoint{.rhoCm = map_->grid.ro.Value(cursorColumn_), .zCm = map_->grid.zo.Value(cursorRow_)};
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!map_) return;
    if (picture_.size() != size()) {
        picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        QPainter onPicture(&picture_);
        plot::MapPlotOptions options = options_;
        options.size = size();
        // The lines follow the picture's size: ψ is sampled at its pixels.
        plot::PaintFieldMap(onPicture, *map_, models::MapLinesOf(*map_, plot::LinesToCompute(*map_, options)), options);
        emit Drawn();
    }
    if (dragging_) {
        // While dragged the map's part slides; its new region is computed on release.
        const QRectF map = Layout().map;
        painter.drawImage(0, 0, picture_);
        painter.fillRect(map, Qt::white);
        painter.save();
        painter.setClipRect(map);
        painter.drawImage(map.translated(dragged_), picture_, map);
        painter.restore();
        return;
    }
    painter.drawImage(0, 0, picture_);
    if (probe_ && Layout().map.adjusted(-1, -1, 1, 1).contains(PixelOf(*probe_)))
        plot::DrawProbeMark(painter, PixelOf(*probe_));
    if (const std::optional<PlanePoint> cursor = CursorPoint(); cursor && hasFocus()) {
        const QPointF c = PixelOf(*cursor);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(c - QPointF(6, 6), QSizeF(12, 12)));
    }
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (PointAt(event->position())) pressedAt_ = event->position();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (pressedAt_ && (event->buttons() & Qt::LeftButton)) {
        const QPointF moved = event->position() - *pressedAt_;
        if (dragging_ || std::hypot(moved.x(), moved.y()) > kDragThreshold) {
            dragging_ = true;
            dragged_ = moved;
            update();
            return;
        }
    }
    if (const std::optional<PlanePoint> point = GridPointAt(event->position())) emit PointerMoved(*point);
    else emit PointerLeft();
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool wasDragging = dragging_;
    dragging_ = false;
    pressedAt_.reset();
    if (wasDragging) {
        const double perCm = Layout().pixelsPerCm;
        // The plane follows the pointer: dragged right, the region moves left.
        emit PanRequested(-dragged_.x() / perCm, dragged_.y() / perCm);
        dragged_ = QPointF();
        update();
        return;
    }
    if (const std::optional<PlanePoint> point = GridPointAt(event->position())) emit ProbeChosen(*point);
}

void MapView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0 || !map_) return;
    const plot::MapLayout layout = Layout();
    ZoomAbout(layout.map.contains(event->position()) ? event->position() : layout.map.center(),
              std::pow(kZoomStep, notches));
    event->accept();
}

void MapView::ZoomAbout(QPointF pixel, double factor) {
    const plot::MapLayout layout = Layout();
    const double r = layout.rMin + (pixel.x() - layout.map.left()) / layout.pixelsPerCm;
    const double z = layout.zMin + (layout.map.bottom() - pixel.y()) / layout.pixelsPerCm;
    // The region shown, scaled about the point: closer, it shows less in both
    // directions, its shape and so its box on the screen kept.
    const plot::MapRegion shown = options_.region ? *options_.region : plot::RegionOf(map_->grid);
    const plot::MapRegion region{r + (shown.rFrom - r) / factor, r + (shown.rTo - r) / factor,
                                 z + (shown.zFrom - z) / factor, z + (shown.zTo - z) / factor};
    emit ZoomRequested(PlanePoint{.rhoCm = r, .zCm = z}, region);
}

void MapView::leaveEvent(QEvent*) { emit PointerLeft(); }

void MapView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The cursor shows whenever the map has the focus: + and − zoom about it.
    if (map_ && cursorRow_ < 0) MoveCursor(0, 0);
    update();
}

void MapView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void MapView::MoveCursor(int rows, int columns) {
    if (!map_) return;
    const models::PointSet& g = map_->grid;
    if (cursorRow_ < 0) {  // starts at the middle of the map
        cursorRow_ = g.Rows() / 2;
        cursorColumn_ = g.Columns() / 2;
    }
    cursorRow_ = std::clamp(cursorRow_ + rows, 0, g.Rows() - 1);
    cursorColumn_ = std::clamp(cursorColumn_ + columns, 0, g.Columns() - 1);
    emit CursorMoved(*CursorPoint());
    update();
}

void MapView::ZoomAboutCursor(double factor) {
    if (!map_) return;
    const std::optional<PlanePoint> cursor = CursorPoint();
    ZoomAbout(cursor ? PixelOf(*cursor) : Layout().map.center(), factor);
}

void MapView::PanByFraction(double acrossFraction, double upFraction) {
    if (!map_) return;
    const plot::MapLayout layout = Layout();
    emit PanRequested(acrossFraction * (layout.rMax - layout.rMin), upFraction * (layout.zMax - layout.zMin));
}

void MapView::keyPressEvent(QKeyEvent* event) {
    const bool pan = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const int stride = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    constexpr double kPanFraction = 0.2;
    switch (event->key()) {
    case Qt::Key_Up: pan ? PanByFraction(0, kPanFraction) : MoveCursor(stride, 0); return;  // Z grows upwards
    case Qt::Key_Down: pan ? PanByFraction(0, -kPanFraction) : MoveCursor(-stride, 0); return;
    case Qt::Key_Left: pan ? PanByFraction(-kPanFraction, 0) : MoveCursor(0, -stride); return;
    case Qt::Key_Right: pan ? PanByFraction(kPanFraction, 0) : MoveCursor(0, stride); return;
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomAboutCursor(kKeyZoomStep); return;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: ZoomAboutCursor(1 / kKeyZoomStep); return;
    case Qt::Key_Home:
    case Qt::Key_0: emit WholeRequested(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (const std::optional<PlanePoint> cursor = CursorPoint()) emit ProbeChosen(*cursor);
        return;
    default: QWidget::keyPressEvent(event);
    }
}

}  // namespace trazemo::explorer

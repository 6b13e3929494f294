#include "plot/map_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "models/sizes_in_cm.h"
#include "plot/picture_text.h"

namespace trazemo::plot {

namespace {

// Room around the map: titles above, tick labels and axis titles below and to
// the left, the colour bar to the right, a line of legend at the bottom. The
// left margin grows with the labels of Z.
constexpr double kLeft = 78, kRight = 150, kTop = 104, kBottom = 100;
// A low picture (the explorer's smallest window) keeps its room for the map:
// one line of subtitle, one of legend.
constexpr double kCompactTop = 80, kCompactBottom = 66, kCompactBelow = 440;
constexpr double kBarGap = 26, kBarWidth = 22;
// Between a tick label and the axis' title, and the title's own height.
constexpr double kLabelGap = 3, kTitleGap = 8, kTitleHeight = 16;
// The least room between two labels of R, and between ticks.
constexpr double kLabelSpace = 14, kTickSpacing = 55, kCompactTickSpacing = 28;

QFontMetricsF TickMetrics() {
    QFont font;
    font.setPixelSize(kTickFontPixels);
    return QFontMetricsF(font);
}

double WidestLabel(const std::vector<double>& ticks, char separator, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const double tick : ticks) widest = std::max(widest, metrics.horizontalAdvance(PictureNumber(tick, separator)));
    return widest;
}

// The map's rectangle and scale within the room left by `left`.
void Place(MapLayout& layout, QSize size, double left) {
    const double top = layout.compact ? kCompactTop : kTop, bottom = layout.compact ? kCompactBottom : kBottom;
    const QRectF room(left, top, std::max(1.0, size.width() - left - kRight),
                      std::max(1.0, size.height() - top - bottom));
    layout.room = room;
    layout.pixelsPerCm =
        std::min(room.width() / (layout.rMax - layout.rMin), room.height() / (layout.zMax - layout.zMin));
    const QSizeF map((layout.rMax - layout.rMin) * layout.pixelsPerCm,
                     (layout.zMax - layout.zMin) * layout.pixelsPerCm);
    // Whole pixels at the corner, so that the colour image sits on the pixel grid.
    layout.map = QRectF(QPointF(std::round(room.center().x() - map.width() / 2),
                                std::round(room.center().y() - map.height() / 2)),
                        map);
}

// One step for both axes: at least kTickSpacing pixels, and wide enough that
// the labels of R keep apart.
// The smallest of 1, 2, 2.5, 5 times a power of ten that is at least `value`.
double AxisStepAtLeast(double value) {
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * power >= value * (1 - 1e-12)) return factor * power;
    return 10 * power;
}

double TickStep(const MapLayout& layout, char separator, const QFontMetricsF& metrics) {
    // A low picture's map is small: its ticks closer, so that it has more than one.
    double step = AxisStepAtLeast((layout.compact ? kCompactTickSpacing : kTickSpacing) / layout.pixelsPerCm);
    for (int i = 0; i < 4; ++i) {
        const double widest = WidestLabel(TicksWithin(layout.rMin, layout.rMax, step), separator, metrics);
        if (step * layout.pixelsPerCm >= widest + kLabelSpace) break;
        step = AxisStepAtLeast((widest + kLabelSpace) / layout.pixelsPerCm);
    }
    return step;
}

double PitchPixels(const models::Winding& winding, const MapLayout& layout) {
    return models::PitchCm(winding) * layout.pixelsPerCm;
}

// Far enough apart for a mark of 1.5 pixels' radius each, with room between.
bool TurnsStandApart(const models::Winding& winding, const MapLayout& layout) {
    return PitchPixels(winding, layout) >= 5 * 1.5;
}

}  // namespace

double NiceAtLeast(double value) {
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= value * (1 - 1e-12)) return factor * power;
    return 10 * power;
}

std::vector<double> TicksWithin(double from, double to, double step) {
    std::vector<double> ticks;
    if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to)) return ticks;
    const double slack = step * 1e-9;
    const double first = std::ceil((from - slack) / step), last = std::floor((to + slack) / step);
    if (!(last - first < 1000)) return ticks;  // a step too fine for the range: no ticks rather than millions
    for (double k = first; k <= last; ++k) ticks.push_back(k * step + 0.0);
    return ticks;
}

MapRegion RegionOf(const models::PointSet& grid) {
    return MapRegion{std::min(grid.ro.from, grid.ro.to), std::max(grid.ro.from, grid.ro.to),
                     std::min(grid.zo.from, grid.zo.to), std::max(grid.zo.from, grid.zo.to)};
}

QSize DefaultMapSize(const MapRegion& region) {
    const double r = region.Width(), z = region.Height();
    const double scale = 800 / std::max(r, z);
    return QSize(std::max(640, int(std::lround(r * scale + kLeft + kRight))),
                 std::max(480, int(std::lround(z * scale + kTop + kBottom))));
}

QSize DefaultMapSize(const models::PointSet& grid) { return DefaultMapSize(RegionOf(grid)); }

MapLayout FieldMapLayout(const MapRegion& region, QSize size, char separator) {
    MapLayout layout;
    layout.rMin = region.rFrom;
    layout.rMax = region.rTo;
    layout.zMin = region.zFrom;
    layout.zMax = region.zTo;
    layout.compact = size.height() < kCompactBelow;
    const QFontMetricsF metrics = TickMetrics();
    // The labels of Z depend on the scale, which depends on the room they
    // leave: a few rounds settle it.
    double left = kLeft;
    for (int round = 0; round < 3; ++round) {
        Place(layout, size, left);
        layout.tickStep = TickStep(layout, separator, metrics);
        layout.zLabelWidth = WidestLabel(TicksWithin(layout.zMin, layout.zMax, layout.tickStep), separator, metrics);
        const double needed = std::ceil(layout.zLabelWidth + kTickLength + kLabelGap + kTitleGap + kTitleHeight + 4);
        if (needed <= left) break;
        left = needed;
    }
    layout.zTitleCentre = QPointF(layout.map.left() - kTickLength - kLabelGap - layout.zLabelWidth - kTitleGap -
                                      kTitleHeight / 2,
                                  layout.map.center().y());
    layout.colourBar = QRectF(layout.map.right() + kBarGap, layout.map.top(), kBarWidth, layout.map.height());
    return layout;
}

MapLayout FieldMapLayout(const models::PointSet& grid, QSize size, char separator) {
    return FieldMapLayout(RegionOf(grid), size, separator);
}

double WireMarkRadius(const models::Winding& winding, const MapLayout& layout) {
    double radius = std::clamp(0.55 * layout.pixelsPerCm, 3.5, 7.0);
    // A thin coil's inside stays visible between its two columns of marks.
    radius = std::min(radius, std::max(1.5, 0.2 * winding.radiusCm * layout.pixelsPerCm));
    // Turns far enough apart to be told apart are drawn each in its place, no wider than their spacing allows.
    if (TurnsStandApart(winding, layout)) radius = std::min(radius, 0.3 * PitchPixels(winding, layout));
    return radius;
}

std::vector<WireMark> WireMarks(const models::Winding& winding, const MapLayout& layout) {
    std::vector<WireMark> marks;
    const double radius = WireMarkRadius(winding, layout);
    const double lengthPixels = winding.lengthCm * layout.pixelsPerCm;
    const double turns = models::WholeTurns(winding);
    // About five mark radii apart: a row of separate wires, not a wall; once
    // the turns stand apart, one for each.
    const double count = std::max(2.0, TurnsStandApart(winding, layout)
                                           ? turns
                                           : std::floor(std::min(lengthPixels / (5 * radius), turns)));
    if (!std::isfinite(count)) return marks;
    const double spacing = winding.lengthCm / count, half = winding.lengthCm / 2;
    // Only the marks inside the map, and not more than fit along its height.
    const double first = std::max(0.0, std::ceil((layout.zMin + half) / spacing - 0.5));
    const double last = std::min(count - 1, std::floor((layout.zMax + half) / spacing - 0.5));
    if (!(last - first < 10000)) return marks;
    const bool rightIntoPicture = winding.current >= 0;
    for (double i = first; i <= last; ++i) {
        const double z = winding.lengthCm * ((i + 0.5) / count - 0.5);
        if (z < layout.zMin || z > layout.zMax) continue;
        for (const double r : {-winding.radiusCm, winding.radiusCm})
            if (r >= layout.rMin && r <= layout.rMax) marks.push_back({{.rhoCm = r, .zCm = z}, (r > 0) == rightIntoPicture});
    }
    return marks;
}

}  // namespace trazemo::plot

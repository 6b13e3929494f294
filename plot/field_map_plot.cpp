#include "plot/field_map_plot.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "models/sizes_in_cm.h"
#include "models/system_helix.h"
#include "plot/chart_file.h"
#include "plot/map_palette.h"
#include "plot/picture_text.h"
#include "plot/profile_plot.h"

namespace trazemo::plot {

using models::ContourLine;
using models::Field;
using models::FieldMap;
using models::PlanePoint;
using models::PointSet;
using models::Winding;

namespace {

const models::Component& ComponentOf(const Field& f, MapQuantity quantity) {
    switch (quantity) {
    case MapQuantity::Bz: return f.bz;
    case MapQuantity::Br: return f.br;
    case MapQuantity::Bt: return f.bt;
    case MapQuantity::B: break;
    }
    return f.b;
}

// A point is drawn only where its model gives the whole field and the
// quantity itself (the sheet has no Bt at all).
std::optional<double> Quantity(const Field& f, MapQuantity quantity) {
    if (!f.br.value || !f.bz.value || !f.b.value) return std::nullopt;
    return ComponentOf(f, quantity).value;
}

QString QuantityName(MapQuantity quantity) {
    switch (quantity) {
    case MapQuantity::B: return QStringLiteral("|B|");
    case MapQuantity::Bz: return QStringLiteral("Bz");
    case MapQuantity::Br: return QStringLiteral("Br");
    case MapQuantity::Bt: return QStringLiteral("Bt");
    }
    return {};
}

QFont Font(double pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(int(pixels));
    font.setBold(bold);
    return font;
}

// The quantity at a spot of the map, in mT: bilinear between the four grid
// points around it when all four have a value, else the nearest one's value
// (none when that one has none), so that a missing point greys only its own
// cell.
std::optional<double> ValueAt(const FieldMap& map, MapQuantity quantity, double rCm, double zCm) {
    const PointSet& g = map.grid;
    const double column = std::clamp((rCm - g.ro.from) / (g.ro.to - g.ro.from) * (g.Columns() - 1), 0.0,
                                     double(g.Columns() - 1));
    const double row =
        std::clamp((zCm - g.zo.from) / (g.zo.to - g.zo.from) * (g.Rows() - 1), 0.0, double(g.Rows() - 1));
    const int c0 = std::min(int(column), g.Columns() - 2), r0 = std::min(int(row), g.Rows() - 2);
    const double u = column - c0, v = row - r0;
    const std::optional<double> q00 = Quantity(map.At(r0, c0), quantity), q01 = Quantity(map.At(r0, c0 + 1), quantity),
                                q10 = Quantity(map.At(r0 + 1, c0), quantity),
                                q11 = Quantity(map.At(r0 + 1, c0 + 1), quantity);
    if (q00 && q01 && q10 && q11)
        return 1000 * ((1 - v) * ((1 - u) * *q00 + u * *q01) + v * ((1 - u) * *q10 + u * *q11));
    const std::optional<double> nearest = Quantity(map.At(r0 + (v >= 0.5), c0 + (u >= 0.5)), quantity);
    if (!nearest) return std::nullopt;
    return 1000 * *nearest;
}

QImage ColourImage(const FieldMap& map, const MapPlotOptions& options, const MapLayout& layout,
                   const ColourScale& scale) {
    const int width = std::max(1, int(std::ceil(layout.map.width()))),
              height = std::max(1, int(std::ceil(layout.map.height())));
    QImage image(width, height, QImage::Format_RGB32);
    QRgb palette[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i) palette[i] = PaletteEntry(i).rgb();
    const QRgb missing = MissingColor().rgb();
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double z = layout.zMax - (y + 0.5) / height * (layout.zMax - layout.zMin);
        for (int x = 0; x < width; ++x) {
            const double r = layout.rMin + (x + 0.5) / width * (layout.rMax - layout.rMin);
            const std::optional<double> value = ValueAt(map, options.quantity, r, z);
            if (!value) {
                line[x] = missing;
                continue;
            }
            line[x] = palette[int(std::lround(scale.Fraction(*value) * (kPaletteSize - 1)))];
        }
    }
    return image;
}

QPainterPath PathOf(const ContourLine& line, const MapLayout& layout) {
    QPainterPath path;
    // A closed line is closed as a path, so that no cap shows where it starts.
    const std::size_t count = line.closed ? line.points.size() - 1 : line.points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF p = layout.ToPixel(line.points[i].rhoCm, line.points[i].zCm);
        if (i == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    if (line.closed) path.closeSubpath();
    return path;
}

// A light line over a dark, wider one: visible on every colour of the palette.
void DrawHaloed(QPainter& painter, const QPainterPath& path, const QColor& colour, double width,
                Qt::PenStyle style = Qt::SolidLine) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 110), width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

// The field lines and their arrowheads along the field, drawn in pixels (Z
// grows upwards); where the lines crowd, near the winding, only the arrows
// that keep clear of the others.
void DrawFieldLines(QPainter& painter, const models::MapLines& lines, const MapLayout& layout) {
    for (const ContourLine& line : lines.fieldLines) DrawHaloed(painter, PathOf(line, layout), Qt::white, 1.1);
    std::vector<models::FieldArrow> arrows = lines.arrows;
    std::stable_sort(arrows.begin(), arrows.end(), [](const models::FieldArrow& a, const models::FieldArrow& b) {
        return std::abs(a.at.rhoCm) < std::abs(b.at.rhoCm);
    });
    std::vector<QPointF> drawn;
    painter.setPen(QPen(QColor(0, 0, 0, 200), 0.8));
    painter.setBrush(Qt::white);
    for (const models::FieldArrow& arrow : arrows) {
        const QPointF tip = layout.ToPixel(arrow.at.rhoCm, arrow.at.zCm);
        constexpr double kClearance = 16;
        if (std::any_of(drawn.begin(), drawn.end(), [&](const QPointF& other) {
                return std::hypot(other.x() - tip.x(), other.y() - tip.y()) < kClearance;
            }))
            continue;
        drawn.push_back(tip);
        const QPointF along(arrow.alongR, -arrow.alongZ), across(arrow.alongZ, arrow.alongR);
        const QPointF base = tip - 8 * along;
        painter.drawPolygon(QPolygonF{tip + 3 * along, base + 3.5 * across, base - 3.5 * across});
    }
}

void DrawUniformity(QPainter& painter, const models::MapLines& lines, const MapLayout& layout) {
    for (const ContourLine& line : lines.uniformity)
        DrawHaloed(painter, PathOf(line, layout), QColor(255, 120, 60), 2.0, Qt::DashLine);
}

// A wire's mark: a white disc with a cross (the current into the picture)
// or a dot (out of it).
void DrawWireMark(QPainter& painter, QPointF c, double radius, bool intoPicture) {
    painter.setPen(QPen(Qt::black, radius < 3 ? 0.8 : 1.2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(c, radius, radius);
    if (intoPicture) {
        const double d = radius * 0.6;
        painter.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
        painter.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    } else {
        painter.setBrush(Qt::black);
        painter.drawEllipse(c, radius * 0.35, radius * 0.35);
    }
}

// A solenoid coil as the winding is drawn, its marks placed about its middle.
void DrawSolenoidCoil(QPainter& painter, const models::Coil& coil, const MapLayout& layout) {
    const Winding winding = models::WindingOfSolenoid(coil, 0);
    const double centre = models::InCentimetres(coil).centre;
    MapLayout shifted = layout;
    shifted.zMin -= centre;
    shifted.zMax -= centre;
    const double radius = WireMarkRadius(winding, layout);
    painter.setPen(QPen(Qt::black, 1.4));
    const double a = winding.radiusCm, half = winding.lengthCm / 2;
    for (const double z : {centre - half, centre + half})
        painter.drawLine(layout.ToPixel(std::max(-a, layout.rMin), z), layout.ToPixel(std::min(a, layout.rMax), z));
    for (const WireMark& wire : WireMarks(winding, shifted))
        DrawWireMark(painter, layout.ToPixel(wire.at.rhoCm, wire.at.zCm + centre), radius, wire.intoPicture);
}

// Every coil of a system as its section on both sides of the axis: a loop's
// two wires, a solenoid's marks and end lines, a thick coil's rectangle with
// the mark of its current in the middle.
void DrawCoils(QPainter& painter, const models::CoilSystem& system, const MapLayout& layout) {
    const double markRadius = std::clamp(0.55 * layout.pixelsPerCm, 3.5, 7.0);
    for (const models::Coil& coil : system.coils) {
        const models::CoilCm cm = models::InCentimetres(coil);
        const double z = cm.centre;
        const bool rightIntoPicture = coil.current >= 0;
        switch (coil.kind) {
        case models::CoilKind::Loop:
            for (const double r : {-cm.radius, cm.radius})
                DrawWireMark(painter, layout.ToPixel(r, z), markRadius, (r > 0) == rightIntoPicture);
            break;
        case models::CoilKind::Solenoid: DrawSolenoidCoil(painter, coil, layout); break;
        case models::CoilKind::Thick:
            for (const double side : {-1.0, 1.0}) {
                const QRectF section = QRectF(layout.ToPixel(side * cm.inner, cm.top),
                                              layout.ToPixel(side * cm.outer, cm.bottom))
                                           .normalized();
                painter.setPen(QPen(Qt::black, 1.4));
                painter.setBrush(QColor(184, 115, 51, 150));  // copper, the map showing through
                painter.drawRect(section);
                const double inside = std::min(section.width(), section.height()) / 2 - 1;
                if (inside >= 2.5)
                    DrawWireMark(painter, section.center(), std::min(markRadius, inside), (side > 0) == rightIntoPicture);
            }
            break;
        }
    }
}

void DrawWinding(QPainter& painter, const Winding& winding, const MapLayout& layout) {
    const double radius = WireMarkRadius(winding, layout);
    // The end lines across the winding, as in the schematic.
    painter.setPen(QPen(Qt::black, 1.4));
    const double a = winding.radiusCm, half = winding.lengthCm / 2;
    for (const double z : {-half, half}) {
        if (z < layout.zMin || z > layout.zMax) continue;
        painter.drawLine(layout.ToPixel(std::max(-a, layout.rMin), z), layout.ToPixel(std::min(a, layout.rMax), z));
    }
    for (const WireMark& wire : WireMarks(winding, layout))
        DrawWireMark(painter, layout.ToPixel(wire.at.rhoCm, wire.at.zCm), radius, wire.intoPicture);
}

// The font size from `largest` down to `smallest` pixels at which the text
// fits `width`; the smallest when none does.
QFont FittingFont(const QString& text, double width, int largest, int smallest, bool bold = false) {
    for (int pixels = largest; pixels > smallest; --pixels)
        if (QFontMetricsF(Font(pixels, bold)).horizontalAdvance(text) <= width) return Font(pixels, bold);
    return Font(smallest, bold);
}

// The first of the texts that fits `width` at a readable size (11 pixels or
// `largest`), else the first that fits at `smallest`, else the last, elided.
void DrawFitting(QPainter& painter, const QRectF& box, const QStringList& texts, int largest, int smallest,
                 bool bold = false) {
    auto fits = [&](const QString& text, const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(text) <= box.width();
    };
    auto draw = [&](const QString& text, const QFont& font) {
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
    };
    const int readable = std::max(smallest, std::min(largest, 11));
    for (const int least : {readable, smallest})
        for (const QString& text : texts) {
            const QFont font = FittingFont(text, box.width(), largest, least, bold);
            if (fits(text, font)) return draw(text, font);
        }
    draw(texts.back(), Font(smallest, bold));
}

void DrawAxes(QPainter& painter, const MapLayout& layout, char separator, QSizeF size) {
    painter.setBrush(Qt::NoBrush);
    // The winding's axis, as a dash-dot line.
    if (layout.rMin < 0 && layout.rMax > 0) {
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DashDotLine));
        painter.drawLine(layout.ToPixel(0, layout.zMin), layout.ToPixel(0, layout.zMax));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(layout.map);
    painter.setFont(Font(kTickFontPixels));
    const QFontMetricsF metrics(painter.font());
    // The layout chose one round step for both axes: the scale is the same.
    for (const double r : TicksWithin(layout.rMin, layout.rMax, layout.tickStep)) {
        const QPointF p = layout.ToPixel(r, layout.zMin);
        painter.drawLine(p, p + QPointF(0, kTickLength));
        const QString text = PictureNumber(r, separator);
        painter.drawText(QPointF(p.x() - metrics.horizontalAdvance(text) / 2, p.y() + kTickLength + metrics.ascent() + 2),
                         text);
    }
    for (const double z : TicksWithin(layout.zMin, layout.zMax, layout.tickStep)) {
        const QPointF p = layout.ToPixel(layout.rMin, z);
        painter.drawLine(p, p - QPointF(kTickLength, 0));
        const QString text = PictureNumber(z, separator);
        painter.drawText(QPointF(p.x() - kTickLength - 3 - metrics.horizontalAdvance(text),
                                 p.y() + metrics.ascent() / 2 - 1),
                         text);
    }
    // The axes' titles, shorter where the picture is narrow or the map low.
    const double width = std::max(40.0, size.width() - 8);
    DrawFitting(painter, QRectF(4, layout.map.bottom() + (layout.compact ? 21 : 24), width, layout.compact ? 18 : 20),
                {QStringLiteral("Ro (cm): a la izquierda T = 180°, a la derecha T = 0°"),
                 QStringLiteral("Ro (cm): izquierda T = 180°, derecha T = 0°"), QStringLiteral("Ro (cm)")},
                13, 11);
    painter.save();
    painter.translate(layout.zTitleCentre);
    painter.rotate(-90);
    const double height = std::max(40.0, layout.map.height());
    DrawFitting(painter, QRectF(-height / 2, -10, height, 20),
                {QStringLiteral("Zo: posición axial desde el centro (cm)"), QStringLiteral("Zo (cm)")}, 13, 11);
    painter.restore();
}

// The bar's ticks: round values, or on the logarithmic scale the powers of ten.
std::vector<double> BarTicks(const ColourScale& scale) {
    if (!scale.logarithmic) return TicksWithin(scale.low, scale.high, scale.tick);
    std::vector<double> ticks;
    for (double value = scale.low; value <= scale.high * (1 + 1e-9); value *= scale.tick) ticks.push_back(value);
    return ticks;
}

void DrawColourBar(QPainter& painter, const ColourScale& scale, MapQuantity quantity, const MapLayout& layout,
                   char separator) {
    const QRectF bar = layout.colourBar;
    // One pixel per entry, stretched without smoothing: each band is exactly its entry's colour.
    QImage strip(1, kPaletteSize, QImage::Format_RGB32);
    for (int i = 0; i < kPaletteSize; ++i) strip.setPixel(0, kPaletteSize - 1 - i, PaletteEntry(i).rgb());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(bar, strip);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(bar);
    painter.setFont(Font(12));
    const QFontMetricsF metrics(painter.font());
    for (const double value : BarTicks(scale)) {
        const double y = bar.bottom() - scale.Fraction(value) * bar.height();
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + kTickLength, y));
        painter.drawText(QPointF(bar.right() + kTickLength + 3, y + metrics.ascent() / 2 - 1),
                         PictureNumber(value, separator));
    }
    // The logarithmic scale colours the size of a signed component.
    const QString name = scale.logarithmic && quantity != MapQuantity::B
                             ? QStringLiteral("|") + QuantityName(quantity) + QStringLiteral("|")
                             : QuantityName(quantity);
    painter.setFont(Font(13));
    painter.drawText(QRectF(bar.center().x() - 60, bar.top() - 26, 120, 20), Qt::AlignCenter,
                     name + (scale.logarithmic ? QStringLiteral(" (mT, log.)") : QStringLiteral(" (mT)")));
}

void DrawTitles(QPainter& painter, const FieldMap& map, const MapPlotOptions& options, QSizeF size, bool compact) {
    // The words name the typed winding when the map is of one.
    const Winding w = map.typedWinding.value_or(Winding{});
    const bool coils = !map.typedWinding;
    painter.setPen(Qt::black);
    // A narrow picture takes a smaller font, then shorter words, never a cut title.
    const double width = std::max(40.0, size.width() - 8);
    const QString quantity = QuantityName(options.quantity);
    DrawFitting(painter, compact ? QRectF(4, 4, width, 24) : QRectF(4, 8, width, 26),
                {(coils ? QStringLiteral("Campo magnético de las bobinas en el plano R–Z: ")
                             : QStringLiteral("Campo magnético del solenoide en el plano R–Z: ")) +
                     quantity,
                 QStringLiteral("Campo magnético en el plano R–Z: ") + quantity,
                 QStringLiteral("Campo en el plano R–Z: ") + quantity},
                compact ? 15 : 17, 11, true);
    const QString turns = PictureNumber(w.turns, options.separator), radius = PictureNumber(w.radiusCm, options.separator),
                  length = PictureNumber(w.lengthCm, options.separator),
                  current = PictureNumber(w.current, options.separator);
    const QString winding =
        coils ? SystemSubtitle(map.system, options.separator)
                   : QStringLiteral("%1 vueltas/m, radio %2 cm, longitud %3 cm, corriente %4 A").arg(turns, radius, length, current);
    const QString shortWinding =
        coils ? SystemShortSubtitle(map.system)
                   : QStringLiteral("%1 vueltas/m, a = %2 cm, L = %3 cm, I = %4 A").arg(turns, radius, length, current);
    const QString model = MapModelText(map, options.separator);
    if (compact) {
        const QString shortModel = map.model == models::Model::Helix ? model : QStringLiteral("lámina de corriente");
        DrawFitting(painter, QRectF(4, 29, width, 18),
                    {winding + QStringLiteral("; ") + model, shortWinding + QStringLiteral("; ") + model,
                     shortWinding + QStringLiteral("; ") + shortModel},
                    12, 9);
        return;
    }
    DrawFitting(painter, QRectF(4, 36, width, 20), {winding, shortWinding}, 13, 10);
    DrawFitting(painter, QRectF(4, 55, width, 20), {QStringLiteral("Modelo: ") + model}, 13, 10);
}

// The legend under the axis title, what the lines and the grey mean: its
// items in rows as wide as the picture allows, the last row at the bottom.
void DrawLegend(QPainter& painter, const FieldMap& map, const MapPlotOptions& options, QSizeF size, bool compact,
                bool defined) {
    enum class Kind { FieldLine, Uniformity, Missing };
    struct Item {
        QString text;
        Kind kind;
    };
    std::vector<Item> items;
    // The lines are drawn over a quantity the map has (not the sheet's Bt).
    if (options.fluxTubes > 0 && defined)
        items.push_back({compact ? QStringLiteral("líneas de campo: ψ = ρ·Aφ")
                                 : QStringLiteral("líneas de campo: ψ = ρ·Aφ a pasos iguales de flujo"),
                         Kind::FieldLine});
    if (options.uniformityPercent && map.centre)
        items.push_back({QStringLiteral("|B| a menos del %1 % del centro").arg(PictureNumber(*options.uniformityPercent, options.separator)),
                         Kind::Uniformity});
    if (std::any_of(map.fields.begin(), map.fields.end(),
                    [](const Field& f) { return !Quantity(f, MapQuantity::B); }))
        items.push_back({QStringLiteral("sin valor"), Kind::Missing});
    painter.setFont(Font(12));
    const QFontMetricsF metrics(painter.font());
    constexpr double kSymbol = 26, kGap = 18, kRow = 19;
    auto width = [&](const Item& item) { return kSymbol + 6 + metrics.horizontalAdvance(item.text); };
    std::vector<std::vector<const Item*>> rows;
    double used = 0;
    for (const Item& item : items) {
        if (rows.empty() || (!compact && used + kGap + width(item) > size.width() - 12)) {
            rows.emplace_back();
            used = -kGap;
        }
        rows.back().push_back(&item);
        used += kGap + width(item);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double total = -kGap;
        for (const Item* item : rows[r]) total += kGap + width(*item);
        double x = std::max(6.0, (size.width() - total) / 2);
        const double y = size.height() - (compact ? 11 : 14) - kRow * double(rows.size() - 1 - r);
        for (const Item* item : rows[r]) {
            const QRectF symbol(x, y - 6, kSymbol, 12);
            painter.setPen(Qt::NoPen);
            painter.setBrush(item->kind == Kind::Missing ? MissingColor() : PaletteEntry(40));
            painter.drawRect(symbol);
            QPainterPath path;
            path.moveTo(symbol.left() + 2, y);
            path.lineTo(symbol.right() - 2, y);
            if (item->kind == Kind::FieldLine) DrawHaloed(painter, path, Qt::white, 1.1);
            if (item->kind == Kind::Uniformity) DrawHaloed(painter, path, QColor(255, 120, 60), 2.0, Qt::DashLine);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(x + kSymbol + 6, y + metrics.ascent() / 2 - 1), item->text);
            x += width(*item) + kGap;
        }
    }
}

MapRegion Shown(const FieldMap& map, const MapPlotOptions& options) {
    return options.region ? *options.region : RegionOf(map.grid);
}

QSize Resolved(const FieldMap& map, const MapPlotOptions& options) {
    return options.size.isEmpty() ? DefaultMapSize(Shown(map, options)) : options.size;
}

// In place of the colours of a quantity the model does not have: why not,
// in a box across the picture's middle (a narrow map would break it word by word).
void DrawUndefined(QPainter& painter, const FieldMap& map, MapQuantity quantity, const MapLayout& layout,
                   QSizeF size) {
    painter.fillRect(layout.map, MissingColor());
    const QStringList lines =
        map.model == models::Model::Sheet
            ? QStringList{QStringLiteral("La lámina de corriente no tiene %1:").arg(QuantityName(quantity)),
                          QStringLiteral("su campo no tiene componente azimutal.")}
            : QStringList{QStringLiteral("Este modelo no da %1.").arg(QuantityName(quantity))};
    const double width = std::max(40.0, std::min(size.width() - 8, std::max(layout.map.width(), 360.0)));
    QFont font = Font(15, true);
    for (const QString& line : lines) {
        const QFont fitting = FittingFont(line, width - 16, 15, 9, true);
        if (fitting.pixelSize() < font.pixelSize()) font = fitting;
    }
    const QFontMetricsF metrics(font);
    const double height = metrics.lineSpacing() * double(lines.size()) + 12;
    const QRectF box(size.width() / 2 - width / 2, layout.map.center().y() - height / 2, width, height);
    painter.save();
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(box.adjusted(0, 0, 0, 0));
    painter.setFont(font);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(box.left() + 8, box.top() + 6 + i * metrics.lineSpacing(), width - 16,
                                metrics.lineSpacing()),
                         Qt::AlignCenter, metrics.elidedText(lines[i], Qt::ElideRight, width - 16));
    painter.restore();
}
}  // namespace

std::optional<MapQuantity> ParseMapQuantity(std::string_view text) {
    if (text == "b") return MapQuantity::B;
    if (text == "bz") return MapQuantity::Bz;
    if (text == "br") return MapQuantity::Br;
    if (text == "bt") return MapQuantity::Bt;
    return std::nullopt;
}

QString MapModelText(const FieldMap& map, char separator) {
    if (map.model == models::Model::Helix)
        return QStringLiteral("hélice, paso %1 rad").arg(PictureNumber(map.helixStep, separator));
    if (!map.typedWinding) return QStringLiteral("distribución exacta de la corriente");
    return QStringLiteral("lámina de corriente (exacta)");
}

double ColourScale::Fraction(double millitesla) const {
    if (logarithmic) {
        const double size = std::abs(millitesla);
        if (!(size > low)) return 0;
        return std::min(1.0, std::log10(size / low) / std::log10(high / low));
    }
    return std::clamp((millitesla - low) / (high - low), 0.0, 1.0);
}

bool QuantityDefined(const FieldMap& map, MapQuantity quantity) {
    // Undefined: the model gives the field at some point, yet says nothing of
    // this component anywhere (no value, and no reason why not).
    const bool said = std::any_of(map.fields.begin(), map.fields.end(), [quantity](const Field& f) {
        const models::Component& c = ComponentOf(f, quantity);
        return c.value || c.reason != models::Reason::None;
    });
    const bool someField = std::any_of(map.fields.begin(), map.fields.end(),
                                       [](const Field& f) { return f.br.value && f.bz.value && f.b.value; });
    return said || !someField;
}

models::MapLinesRequest LinesToCompute(const FieldMap& map, const MapPlotOptions& options) {
    models::MapLinesRequest request;
    if (!QuantityDefined(map, options.quantity)) return request;  // a grey map has no lines
    const MapLayout layout = FieldMapLayout(Shown(map, options), Resolved(map, options), options.separator);
    // A system's thick coils take a quadrature a point: ψ every 4 pixels, where
    // its contours, bending on the scale of the coils, still follow it within
    // a fraction of a pixel; the winding's sheet every 2.
    const double pixels = map.typedWinding ? 2 : 4;
    // Not at more than about 250,000 points for a huge picture.
    const double spacing = std::max(pixels, std::sqrt(layout.map.width() * layout.map.height() / 250000));
    request.flux = models::PlaneRegion{layout.rMin, layout.rMax, layout.zMin, layout.zMax,
                                       std::max(2, int(layout.map.width() / spacing) + 1),
                                       std::max(2, int(layout.map.height() / spacing) + 1)};
    request.tubes = options.fluxTubes;
    request.uniformityPercent = options.uniformityPercent;
    return request;
}

namespace {

// The sizes |value| in decades: the 99th percentile (or the largest) rounded
// up to a power of ten, and at most six decades below it, rounded down.
ColourScale LogarithmicScale(std::vector<double> sizes) {
    ColourScale scale;
    scale.logarithmic = true;
    sizes.erase(std::remove_if(sizes.begin(), sizes.end(), [](double v) { return !(v > 0) || !std::isfinite(v); }),
                sizes.end());
    if (sizes.empty()) {  // zero everywhere: a bar of one decade
        scale.low = 0.1;
        scale.high = 1;
        scale.tick = 10;
        return scale;
    }
    std::sort(sizes.begin(), sizes.end());
    const std::size_t last = sizes.size() - 1;
    const bool clip = sizes.size() >= 1000;
    const double top = sizes[clip ? last - last / 100 : last], bottom = sizes[clip ? last / 100 : 0];
    constexpr int kMostDecades = 6;
    const int high = int(std::ceil(std::log10(top) - 1e-9));
    const int low = std::max(high - kMostDecades, std::min(high - 1, int(std::floor(std::log10(bottom) + 1e-9))));
    scale.high = std::pow(10.0, high);
    scale.low = std::pow(10.0, low);
    scale.tick = high - low > 4 ? 100 : 10;
    if ((high - low) % 2 && scale.tick == 100) scale.low /= 10;  // ticks on the ends
    return scale;
}

}  // namespace

ColourScale ColourScaleOf(const FieldMap& map, MapQuantity quantity, bool logarithmic) {
    std::vector<double> values;
    values.reserve(map.fields.size());
    for (const Field& field : map.fields)
        if (const std::optional<double> value = Quantity(field, quantity)) values.push_back(*value * 1000);
    if (logarithmic) {
        for (double& value : values) value = std::abs(value);
        return LogarithmicScale(std::move(values));
    }
    double low = 0, high = 0;  // no point has a value
    if (!values.empty()) {
        std::sort(values.begin(), values.end());
        // The helix's field grows without bound near a wire: a few grid points
        // a millimetre from one would take the whole scale. On a fine grid the
        // colours span the 1st to the 99th percentile, and the rest is drawn
        // in the end colours.
        constexpr std::size_t kPointsForPercentiles = 1000;
        const std::size_t last = values.size() - 1;
        const bool clip = values.size() >= kPointsForPercentiles;
        low = values[clip ? last / 100 : 0];
        high = values[clip ? last - last / 100 : last];
    }
    if (quantity == MapQuantity::B) low = 0;
    if (high - low <= 1e-9 * std::max(1.0, std::abs(high))) {
        // One value everywhere, or none at all: a bar around it.
        low -= 1;
        high += 1;
    }
    ColourScale scale;
    scale.tick = NiceAtLeast((high - low) / 7);
    scale.low = std::floor(low / scale.tick - 1e-9) * scale.tick;
    scale.high = std::ceil(high / scale.tick - 1e-9) * scale.tick;
    if (quantity == MapQuantity::B) scale.low = 0;
    return scale;
}

void PaintFieldMap(QPainter& painter, const FieldMap& map, const models::MapLines& lines, const MapPlotOptions& options) {
    const QSize size = Resolved(map, options);
    const MapLayout layout = FieldMapLayout(Shown(map, options), size, options.separator);
    const ColourScale scale = ColourScaleOf(map, options.quantity, options.logarithmic);
    const bool defined = QuantityDefined(map, options.quantity);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::white);
    if (defined) painter.drawImage(layout.map, ColourImage(map, options, layout, scale));
    else painter.fillRect(layout.map, MissingColor());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setClipRect(layout.map);
    if (defined) {
        DrawFieldLines(painter, lines, layout);
        DrawUniformity(painter, lines, layout);
    }
    if (map.typedWinding) DrawWinding(painter, *map.typedWinding, layout);
    else DrawCoils(painter, map.system, layout);
    if (options.probe) DrawProbeMark(painter, layout.ToPixel(options.probe->rhoCm, options.probe->zCm));
    painter.restore();
    DrawAxes(painter, layout, options.separator, QSizeF(size));
    if (defined) DrawColourBar(painter, scale, options.quantity, layout, options.separator);
    else DrawUndefined(painter, map, options.quantity, layout, QSizeF(size));
    DrawTitles(painter, map, options, QSizeF(size), layout.compact);
    DrawLegend(painter, map, options, QSizeF(size), layout.compact, defined);
}

void DrawProbeMark(QPainter& painter, QPointF c) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(c, 7, 7);
    painter.setPen(QPen(QColor(220, 0, 0), 2));
    painter.drawEllipse(c, 7, 7);
    painter.drawLine(c + QPointF(-11, 0), c + QPointF(-4, 0));
    painter.drawLine(c + QPointF(4, 0), c + QPointF(11, 0));
    painter.drawLine(c + QPointF(0, -11), c + QPointF(0, -4));
    painter.drawLine(c + QPointF(0, 4), c + QPointF(0, 11));
    painter.restore();
}

QImage FieldMapImage(const FieldMap& map, const models::MapLines& lines, const MapPlotOptions& options) {
    QImage image(Resolved(map, options), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintFieldMap(painter, map, lines, options);
    return image;
}

bool WriteFieldMap(const FieldMap& map, const models::MapLines& lines, const MapPlotOptions& options,
                   const QString& file, QString& error) {
    const bool written = WritePicture(file, Resolved(map, options),
                                      QStringLiteral("Campo magnético del solenoide en el plano R–Z"),
                                      [&](QPainter& painter) { PaintFieldMap(painter, map, lines, options); });
    if (!written) error = QStringLiteral("cannot write the map to '%1'").arg(file);
    return written;
}

}  // namespace trazemo::plot

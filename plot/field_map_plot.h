#pragma once
// The field map as a picture, in the manner of a textbook figure: the chosen
// quantity as colours (viridis, with a colour bar in mT), the field lines
// that the models computed for it (models/map_lines.h: contours of the
// current sheet's flux function at equal steps of flux), the
// winding's wires as the window's schematic draws them (dots on the left at
// T = 180°, crosses on the right at T = 0°, and the two end lines), axes in
// cm with the same scale in R (across) and Z (up), and Spanish titles with
// the winding's data. Points without a value are grey; the rest is drawn. A
// quantity the model does not define at all (the sheet's Bt) is said so in
// words over a grey map, rather than drawn as a flat colour.

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "models/contour_lines.h"
#include "models/field_map.h"
#include "models/map_lines.h"
#include "plot/map_layout.h"

class QPainter;

namespace trazemo::plot {

enum class MapQuantity { B, Bz, Br, Bt };

// "b", "bz", "br" or "bt"; nothing otherwise.
std::optional<MapQuantity> ParseMapQuantity(std::string_view text);

struct MapPlotOptions {
    MapQuantity quantity = MapQuantity::B;
    QSize size;                                // empty: DefaultMapSize of the grid
    std::optional<double> uniformityPercent;   // outline where |B| is within this of the centre's
    int fluxTubes = 12;                        // field lines per side: one in the middle of each equal tube
    char separator = '.';                      // of every number in the picture
    std::optional<MapRegion> region;           // the part of the plane shown; none: the grid's
    bool logarithmic = false;                  // colours by log10 of the quantity's size
    std::optional<models::PlanePoint> probe;   // marked with a ring and cross-hair (cm)
};

// The map's model in the subtitle's words: the sheet, or the helix with its step.
QString MapModelText(const models::FieldMap& map, char separator);

// The colour range of the bar (mT), rounded outwards to its ticks. On the
// logarithmic scale the colours follow log10 of the size |value| from `low` to
// `high` (both > 0, whole powers of ten, at most six decades: zero and the
// smallest sizes take the first colour), with a tick at each power `tick` apart
// (a factor, 10 or 100).
struct ColourScale {
    double low = 0, high = 0, tick = 0;  // mT
    bool logarithmic = false;

    // Where a value falls on the bar, from 0 (low) to 1 (high), clamped.
    double Fraction(double millitesla) const;
};
ColourScale ColourScaleOf(const models::FieldMap& map, MapQuantity quantity, bool logarithmic = false);

// Whether the map's model defines the quantity: false for the sheet's Bt,
// which it leaves out everywhere (its field has no azimuthal part) while it
// gives the rest of the field. A map without any field is drawn grey.
bool QuantityDefined(const models::FieldMap& map, MapQuantity quantity);

// The probe's mark at a pixel: a red ring with a cross-hair over a white halo,
// visible on every colour of the palette.
void DrawProbeMark(QPainter& painter, QPointF centre);

// The lines the picture of `map` with `options` draws, for the models to
// compute (models::MapLinesOf): ψ sampled over the region shown at about its
// pixels' spacing, the field lines and the outline the options ask for; none
// over a grey map, whose quantity the model does not define.
models::MapLinesRequest LinesToCompute(const models::FieldMap& map, const MapPlotOptions& options);

// Draws the whole picture on a painter that covers options.size (resolved),
// with the lines computed for LinesToCompute(map, options).
void PaintFieldMap(QPainter& painter, const models::FieldMap& map, const models::MapLines& lines,
                   const MapPlotOptions& options);

// The picture as an image of options.size (or the default size).
QImage FieldMapImage(const models::FieldMap& map, const models::MapLines& lines, const MapPlotOptions& options);

// Writes the picture as PNG or, for a name ending in .svg, as SVG. Needs a
// QGuiApplication. On failure returns false with the reason in `error`.
bool WriteFieldMap(const models::FieldMap& map, const models::MapLines& lines, const MapPlotOptions& options,
                   const QString& file, QString& error);

}  // namespace trazemo::plot

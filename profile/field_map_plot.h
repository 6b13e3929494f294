#pragma once
// The field map as a picture, in the manner of a textbook figure: the chosen
// quantity as colours (viridis, with a colour bar in mT), the field lines as
// contours of the current sheet's flux function at equal steps of flux, the
// winding's wires as the window's schematic draws them (dots on the left at
// T = 180°, crosses on the right at T = 0°, and the two end lines), axes in
// cm with the same scale in R (across) and Z (up), and Spanish titles with
// the winding's data. Points without a value are grey; the rest is drawn.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "profile/contour_lines.h"
#include "profile/field_grid.h"

class QPainter;

namespace trazemo::profile {

enum class MapQuantity { B, Bz, Br, Bt };

// "b", "bz", "br" or "bt"; nothing otherwise.
std::optional<MapQuantity> ParseMapQuantity(std::string_view text);

struct MapPlotOptions {
    MapQuantity quantity = MapQuantity::B;
    QSize size;                                // empty: DefaultMapSize of the grid
    std::optional<double> uniformityPercent;   // outline where |B| is within this of the centre's
    int fluxTubes = 12;                        // field lines per side: one in the middle of each equal tube
    QString model;                             // the model's words for the subtitle, e.g. SheetModelText()
};

QString SheetModelText();
QString HelixModelText(double step);

// A size that gives the map about 800 pixels along its longer side.
QSize DefaultMapSize(const FieldGrid& grid);

// Where everything goes: the map's rectangle spans the grid exactly, with the
// same number of pixels per cm in R and Z; Z grows upwards.
struct MapLayout {
    QRectF map;
    double rMin = 0, rMax = 0, zMin = 0, zMax = 0;  // cm
    double pixelsPerCm = 0;
    QRectF colourBar;

    QPointF ToPixel(double rCm, double zCm) const {
        return {map.left() + (rCm - rMin) * pixelsPerCm, map.bottom() - (zCm - zMin) * pixelsPerCm};
    }
};
MapLayout FieldMapLayout(const FieldGrid& grid, QSize size);

// One wire seen end-on: current out of the picture (a dot) or into it (a cross).
struct WireMark {
    double rCm = 0, zCm = 0;
    bool intoPicture = false;
};
// The marks drawn: two columns at Ro = ±a, evenly along the winding's length,
// as many as fit without touching, only those inside the map.
std::vector<WireMark> WireMarks(const Winding& winding, const MapLayout& layout);
double WireMarkRadius(const MapLayout& layout);  // pixels

// The field lines over the map: contours of ψ = ρ·A_φ of the winding's
// current sheet, in cm, at the middles of `tubes` equal steps of flux from
// the axis to the winding (both sides of the axis), sampled every two pixels
// (more sparsely in a very large picture).
std::vector<ContourLine> FieldLines(const Winding& winding, const MapLayout& layout, int tubes);

// The arrowheads of the field lines, with the direction of the sheet's field
// there (a unit vector along the picture's R and Z): where a line crosses the
// winding's middle plane (Z = 0), or, for a line that does not, half-way
// along it.
struct FieldArrow {
    double rCm = 0, zCm = 0;
    double alongR = 0, alongZ = 0;
};
std::vector<FieldArrow> FieldLineArrows(const Winding& winding, const std::vector<ContourLine>& lines);

// The outline of the region where |B| is within `percent` of its value at
// the centre: the contours of |B|/B_centre at 1 ± percent/100 over the map's
// grid, in cm. None when the centre has no value.
std::vector<ContourLine> UniformityLines(const FieldMap& map, double percent);

// The colour range of the bar (mT), rounded outwards to its ticks.
struct ColourScale {
    double low = 0, high = 0, tick = 0;  // mT
};
ColourScale ColourScaleOf(const FieldMap& map, MapQuantity quantity);

// Draws the whole picture on a painter that covers options.size (resolved).
void PaintFieldMap(QPainter& painter, const FieldMap& map, const MapPlotOptions& options);

// The picture as an image of options.size (or the default size).
QImage FieldMapImage(const FieldMap& map, const MapPlotOptions& options);

// Writes the picture as PNG or, for a name ending in .svg, as SVG. Needs a
// QGuiApplication. On failure returns false with the reason in `error`.
bool WriteFieldMap(const FieldMap& map, const MapPlotOptions& options, const QString& file, QString& error);

}  // namespace trazemo::profile

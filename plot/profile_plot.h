#pragma once
// The calculator's own columns as a chart: Br, Bz and |B| against the swept
// coordinate, and along the axis the ideal solenoid's field for comparison
// (models/ideal_curve.h). And what every chart of a line says under its title.

#include <QSize>
#include <QString>
#include <vector>

#include "models/field_request.h"
#include "models/field_run.h"
#include "models/ideal_curve.h"

namespace trazemo::plot {

// Where a picture goes, at what size, with which decimal separator.
struct PictureFile {
    QString file;  // SVG when it ends in .svg, otherwise PNG
    QSize size{900, 600};
    char separator = '.';
};

// The winding's data, the step (unless the sum's steps are what varies) and
// the fixed coordinate, in the calculator's words: the line under each
// chart's title.
QString PlotSubtitle(const models::Winding& winding, const models::PointSet& points, bool withStep, char separator);

// "Ro = 2 cm" along Zo, "Zo = 1 cm" along Ro, both for a point.
QString FixedCoordinates(const models::PointSet& points, char separator);

// How many digits a system's description gives its numbers: a picture's
// (PictureMeasure), or all of them, for data that is read back.
enum class SystemDigits { Picture, All };

// A coil system in words, coil by coil ("espira a = 15 cm, N = 130, z = −7.5 cm,
// 1 A; ..."; the currents left out when a fit gives them), and in short
// ("2 bobinas coaxiales").
QString SystemSubtitle(const models::CoilSystem& system, char separator, bool withCurrents = true,
                       SystemDigits digits = SystemDigits::Picture);
QString SystemShortSubtitle(const models::CoilSystem& system);

// The line under a chart's title for a request: its winding's or its system's
// data (with the step when the helix is summed), and the fixed coordinate.
QString RequestSubtitle(const models::FieldRequest& request, char separator);

// The chart's x axis title for a line along Zo or along Ro.
QString LineAxisTitle(bool alongZo);

// Writes the chart, with the ideal curve unless it is empty. Needs a
// QApplication. On failure returns false with the reason in `error`.
bool WritePlot(const models::FieldRequest& request, const std::vector<models::FieldPoint>& points,
               const std::vector<models::AxisCurvePoint>& idealCurve, const PictureFile& picture, QString& error);

}  // namespace trazemo::plot

#pragma once
// A lab's measured points over the models' curves along the file's varying
// coordinate, with their error bars, and their residuals from the first
// model in a panel below; in Spanish.

#include <QString>
#include <cstdint>
#include <vector>

#include "models/field_run.h"
#include "models/measured_curve.h"
#include "models/measurement_compare.h"
#include "models/measurement_fit.h"
#include "models/measurement_table.h"
#include "plot/profile_plot.h"

class QChart;

namespace trazemo::plot {

// What the chart draws, every number computed by the models
// (models/measured_curve.h).
struct MeasuredPlotData {
    const models::MeasurementTable* table = nullptr;
    models::MeasuredLine line;                  // LineOf the table
    models::Comparison comparison;              // the winding, the models, the adjustment drawn
    const models::FitResult* fit = nullptr;     // the fit's values, when there was one
    std::vector<models::ComparedPoint> points;  // the table's, in its order
    // The models along the line, with the adjustment, at the file's
    // coordinates (MeasuredCurve); empty when the points do not share the
    // other coordinate (the curves then join the models' values at the points).
    std::vector<models::FieldPoint> curve;
    // The models at the points with the background, as the curve has them
    // (FieldsWithBackground of `points`).
    std::vector<models::FieldPoint> atPoints;
};

QString MeasuredPlotTitle(const MeasuredPlotData& data);

// "1,6712 ± 0,0004": the uncertainty to two significant digits, the value to
// the same decimal place.
QString WithUncertainty(double value, double uncertainty, char separator);

// Where the charts are drawn: a file's picture carries its title and the
// fit's values above its plot; a view, where the tab already says what the
// chart is and the fit's values are in the text under it, keeps only the
// winding's line there, so that the plot has the height.
enum class ChartPlace : std::uint8_t { Picture, View };

// The measured chart (the models' curves, the points with their error bars,
// the title with the fit's values) and the residuals' chart, built on empty
// charts, for a view or a file. The residuals' x axis is the measured chart's:
// the same range and the same round ticks. Needs a QApplication.
void BuildMeasuredCharts(QChart& upper, QChart& residuals, const MeasuredPlotData& data, char separator,
                         ChartPlace place = ChartPlace::Picture);

// Each fitted parameter's name, value, uncertainty and unit, the name
// followed by `afterName`: "corriente 1,62 ± 0,01 A" (or "corriente: …").
QStringList FittedValueTexts(const models::FitResult& fit, char separator, const QString& afterName);

// "ajuste con la lámina de corriente: corriente 1,62 ± 0,01 A, …, χ²/ν 0,02 mT²"
// (χ²/ν in mT² where there is no u_mT: then it is the residuals' variance).
QString FitLineText(const models::FitResult& fit, bool withUncertainty, char separator);

// Both charts' plot areas between the same left and right edges, so that
// their x axes line up: the narrower labels' chart gets a wider margin.
void AlignPlotAreas(QChart& upper, QChart& lower);

// Needs a QApplication. On failure returns false with the reason in `error`.
bool WriteMeasuredPlot(const MeasuredPlotData& data, const PictureFile& picture, QString& error);

}  // namespace trazemo::plot

#pragma once
// What trazemo-profile is asked to do, read from its command line: the
// request for the models (the system, points, models) beside the typed winding, the convergence mode, the
// lab's measured points and their fit, the CSV's form and the plot.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "models/csv.h"
#include "models/field_request.h"
#include "models/measurement_fit.h"
#include "models/point_set.h"
#include "options/command_line.h"
#include "plot/field_map_plot.h"

namespace trazemo::profile {

struct ProfileOptions {
    // The winding and the step default to the window's fields; the points to
    // Zo = Ro = 0. No models: the window's own columns (never for a grid,
    // which takes the helix by default).
    // The typed winding: its sizes the system's unless --coil or --coils gave
    // one (coilSystem), its current and step the system's in any case.
    models::Winding winding = models::DefaultWinding();
    bool coilSystem = false;
    models::FieldRequest request = models::RequestOf(winding, models::PointSet::Point(0, 0), {});
    bool relative = false;
    bool fullDigits = false;
    std::optional<models::StepSweep> stepSweep;  // the convergence mode, at one point
    QString measuredFile;                        // the points from a lab's table, beside the models
    std::optional<models::FitChoice> fit;        // the parameters fitted to the measured points
    QString fitReportFile;                       // empty: no report
    std::optional<double> originCm;              // the file's Zo of the winding's middle
    bool decimalComma = false;                   // the CSV with ';' between cells and decimal commas
    QString plotFile;          // empty: no plot
    QSize plotSize{900, 600};  // for a grid: empty unless given, the map's own size
    plot::MapQuantity mapQuantity = plot::MapQuantity::B;
    std::optional<double> uniformityPercent;

    const models::PointSet& Points() const { return request.points; }
    bool IsGrid() const { return request.points.IsGrid(); }
    models::CsvFormat Format() const { return models::CsvFormatFor(decimalComma ? ',' : '.'); }
    models::CsvColumns Columns() const { return {request.models, relative, fullDigits, Format()}; }
};

// What the command line asks for: options to run with, or a text to print
// (help or version) and leave, or an error line naming the option.
using CommandLine = options::CommandLine<ProfileOptions>;

// `arguments` includes the program's name first, as QCoreApplication gives it.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace trazemo::profile

#include "profile/option_readers.h"

#include "options/command_line.h"

namespace trazemo::profile {

namespace {

bool ReadPlotSize(Arguments& arguments, ProfileOptions& options) {
    if (!arguments.IsSet("plot-size")) {
        if (options.IsGrid()) options.plotSize = QSize();  // the map fits its size to the grid
        return true;
    }
    const QStringList parts = arguments.Value("plot-size").split(QLatin1Char('x'));
    bool widthOk = false, heightOk = false;
    const int width = parts.size() == 2 ? parts[0].toInt(&widthOk) : 0;
    const int height = parts.size() == 2 ? parts[1].toInt(&heightOk) : 0;
    if (!widthOk || !heightOk || width < 200 || height < 150 || width > 8000 || height > 8000)
        return arguments.Expected("plot-size", QStringLiteral("WIDTHxHEIGHT in pixels, from 200x150 to 8000x8000"));
    options.plotSize = QSize(width, height);
    return true;
}

// The grid's map: its quantity and the optional outline of uniform field.
bool ReadMap(Arguments& arguments, ProfileOptions& options) {
    const bool map = options.IsGrid() && arguments.IsSet("plot");
    if ((arguments.IsSet("quantity") || arguments.IsSet("uniformity")) && !map)
        return arguments.Fail(
            QStringLiteral("--quantity and --uniformity expect a grid (--zo and --ro ranges) and --plot"));
    if (arguments.IsSet("quantity")) {
        const std::optional<plot::MapQuantity> quantity = plot::ParseMapQuantity(arguments.Text("quantity"));
        if (!quantity) return arguments.Expected("quantity", QStringLiteral("b, bz, br or bt"));
        options.mapQuantity = *quantity;
    }
    if (arguments.IsSet("uniformity")) {
        double percent = 0;
        if (!arguments.Number("uniformity", percent, QStringLiteral("a percentage above 0"),
                              [](double v) { return v > 0; }))
            return false;
        options.uniformityPercent = percent;
    }
    // The map draws the helix or the sheet; the ideal formula has values on the axis only.
    if (map && !options.request.models.helix && !options.request.models.sheet)
        return arguments.Fail(QStringLiteral("--plot of a grid expects helix or sheet among the --models"));
    return true;
}

}  // namespace

bool ReadOutput(Arguments& arguments, ProfileOptions& options) {
    if (!options::ReadCsvForm(arguments, "3", options.fullDigits, options.decimalComma)) return false;
    if (arguments.IsSet("plot")) {
        options.plotFile = arguments.Value("plot");
        const QString lower = options.plotFile.toLower();
        if (!lower.endsWith(QStringLiteral(".svg")) && !lower.endsWith(QStringLiteral(".png")))
            return arguments.Expected("plot", QStringLiteral("a file name ending in .svg or .png"));
        if (!options.Points().zo.swept && !options.Points().ro.swept && !options.stepSweep &&
            options.measuredFile.isEmpty())
            return arguments.Fail(QStringLiteral("--plot expects a range in --zo or --ro, --step-sweep or --measured"));
    }
    return ReadPlotSize(arguments, options) && ReadMap(arguments, options);
}

}  // namespace trazemo::profile

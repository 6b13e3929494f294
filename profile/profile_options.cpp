#include "profile/profile_options.h"

#include <QCommandLineParser>
#include <cmath>
#include <functional>

#include "compute/errors.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"
#include "profile/field_grid.h"
#include "trazemo_version.h"

namespace trazemo::profile {

namespace {

QCommandLineOption ValueOption(const char* name, const QString& description, const char* valueName) {
    return QCommandLineOption(QString::fromLatin1(name), description, QString::fromLatin1(valueName));
}

QCommandLineOption ValueOption(const char* name, const char* description, const char* valueName) {
    return ValueOption(name, QString::fromUtf8(description), valueName);
}

// An option's help with the window's default.
QString Defaulting(const char* description, const char* defaultText) {
    return QStringLiteral("%1 (default %2).").arg(QString::fromUtf8(description), QString::fromLatin1(defaultText));
}

QString BadValue(const QString& option, const QString& expects, const QString& given) {
    return QStringLiteral("--%1 expects %2, not '%3'").arg(option, expects, given);
}

std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

double DefaultValue(const char* text) { return ConvertFieldText(text, kDecimalPoint); }

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Computes the magnetic flux density of a finite solenoid at a point or along a line of points,\n"
        "by the same Biot-Savart sum over the helical winding as the Trazemo window, and writes it as\n"
        "CSV (zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT). One of --zo and --ro may be a range FROM:TO:COUNT.\n"
        "--models sets the summed helix, the exact current sheet and the ideal on-axis formula side\n"
        "by side, as the physical field at each point; --step-sweep shows how the sum converges.\n"
        "Both --zo and --ro as ranges make a grid of the R-Z plane: the models' columns (the helix\n"
        "by default; sheet is exact and far faster), one line a point, row by row: one row per Zo,\n"
        "from the first Zo to the last, and in each row Ro from the first to the last. A negative Ro\n"
        "is the point at T = 180 degrees. --plot then draws the map of the first model asked for\n"
        "(helix, else sheet): --quantity, the field lines, the wires and --uniformity."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption turns = ValueOption("turns", Defaulting("Turns per metre", defaults::kTurns), "N");
    const QCommandLineOption radius = ValueOption("radius", Defaulting("Winding radius in cm", defaults::kRadiusCm), "CM");
    const QCommandLineOption length = ValueOption("length", Defaulting("Winding length in cm", defaults::kLengthCm), "CM");
    const QCommandLineOption current = ValueOption("current", Defaulting("Current in A", defaults::kCurrent), "A");
    const QCommandLineOption step = ValueOption("step", Defaulting("Angle step of the sum in rad", defaults::kStep), "RAD");
    const QCommandLineOption zo = ValueOption(
        "zo", Defaulting("Axial position in cm from the winding's middle: VALUE or FROM:TO:COUNT", defaults::kZoCm), "ZO");
    const QCommandLineOption ro =
        ValueOption("ro", Defaulting("Radial distance in cm: VALUE or FROM:TO:COUNT", defaults::kRoCm), "RO");
    const QCommandLineOption models = ValueOption(
        "models",
        "Comma-separated models to compute instead of the window's columns: helix (the window's sum, with its "
        "azimuthal Bt), sheet (the exact current sheet), ideal (the on-axis formula, on the axis only).",
        "LIST");
    const QCommandLineOption relative(QStringLiteral("relative"),
                                      QStringLiteral("With --models: the difference of each other model's |B| "
                                                     "from the helix's, in per cent."));
    const QCommandLineOption stepSweep = ValueOption(
        "step-sweep",
        "Convergence at one point: the helix sum for COUNT angle steps from FROM to TO rad, evenly spaced on a "
        "logarithmic scale, against the current sheet and the finest step.",
        "FROM:TO:COUNT");
    const QCommandLineOption digits =
        ValueOption("digits", "3 for three decimals as the window shows them (default), or full.", "D");
    const QCommandLineOption plot = ValueOption(
        "plot", "Also plot Br, Bz and |B| (each model's, or the step sweep's differences) into FILE.svg or FILE.png.",
        "FILE");
    const QCommandLineOption plotSize = ValueOption(
        "plot-size", "Plot size in pixels (default 900x600; for a grid's map, a size fitted to the grid).", "WxH");
    const QCommandLineOption quantity = ValueOption(
        "quantity", "The grid map's colours: b (|B|, default), bz, br or bt.", "Q");
    const QCommandLineOption uniformity = ValueOption(
        "uniformity", "On the grid map, outline where |B| is within PERCENT of its value at the centre.", "PERCENT");
    for (const auto& option : {turns, radius, length, current, step, zo, ro, models, relative, stepSweep, digits, plot,
                               plotSize, quantity, uniformity})
        parser.addOption(option);

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        // The usage line names this program, whatever the process is called.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: trazemo-profile [options]"));
        result.print = text;
        return result;
    }
    if (parser.isSet(version)) {
        result.print = QStringLiteral("trazemo-profile %1\n").arg(QLatin1String(kVersion));
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
        return result;
    }

    ProfileOptions options;
    // A number option: absent keeps the default; `accept` says what it must be.
    auto number = [&](const QCommandLineOption& option, double& target, const QString& expects,
                      const std::function<bool(double)>& accept) {
        if (!parser.isSet(option)) return true;
        const QString text = parser.value(option);
        const std::optional<double> value = ParseNumber(Latin1(text));
        if (!value || !accept(*value)) {
            result.error = BadValue(option.names().first(), expects, text);
            return false;
        }
        target = *value;
        return true;
    };
    auto positive = [](double v) { return v > 0; };
    auto notNegative = [](double v) { return v >= 0; };
    if (!number(turns, options.turns, QStringLiteral("a positive number of turns per metre"), positive) ||
        !number(radius, options.radiusCm, QStringLiteral("a radius in cm, 0 or more"), notNegative) ||
        !number(length, options.lengthCm, QStringLiteral("a length in cm, 0 or more"), notNegative) ||
        !number(current, options.current, QStringLiteral("a current in A"), [](double) { return true; }) ||
        !number(step, options.step, QStringLiteral("a positive angle step in rad"), positive))
        return result;

    auto coordinate = [&](const QCommandLineOption& option, Coordinate& target) {
        if (!parser.isSet(option)) return true;
        std::string problem;
        const std::optional<Coordinate> value = ParseCoordinate(Latin1(parser.value(option)), problem);
        if (!value) {
            result.error = BadValue(option.names().first(), QString::fromStdString(problem), parser.value(option));
            return false;
        }
        target = *value;
        return true;
    };
    if (!coordinate(zo, options.zo) || !coordinate(ro, options.ro)) return result;
    // Both ranges make a grid: each of at least two points, not too many in all.
    if (options.IsGrid()) {
        std::string problem;
        if (!ParseFieldGrid(Latin1(parser.value(zo)), Latin1(parser.value(ro)), problem)) {
            result.error = QStringLiteral("--zo and --ro expect a grid, %1").arg(QString::fromStdString(problem));
            return result;
        }
    }

    if (parser.isSet(models)) {
        const std::optional<ModelSet> set = ParseModels(Latin1(parser.value(models)));
        if (!set) {
            result.error = BadValue(QStringLiteral("models"),
                                    QStringLiteral("a comma-separated list of helix, sheet and ideal"),
                                    parser.value(models));
            return result;
        }
        options.models = *set;
    }
    if (options.IsGrid() && !options.models.Any()) options.models.helix = true;
    options.relative = parser.isSet(relative);
    if (options.relative && !(options.models.helix && (options.models.sheet || options.models.ideal))) {
        result.error = QStringLiteral("--relative expects --models with helix and sheet or ideal");
        return result;
    }
    if (parser.isSet(stepSweep)) {
        options.stepSweep = ParseStepSweep(Latin1(parser.value(stepSweep)));
        if (!options.stepSweep) {
            result.error = BadValue(QStringLiteral("step-sweep"),
                                    QStringLiteral("FROM:TO:COUNT with FROM and TO above 0 and COUNT from 2 to 1000"),
                                    parser.value(stepSweep));
            return result;
        }
        if (parser.isSet(step) || parser.isSet(models) || options.relative) {
            result.error = QStringLiteral("--step-sweep expects no --step, --models or --relative beside it");
            return result;
        }
        if (options.zo.swept || options.ro.swept) {
            result.error = QStringLiteral("--step-sweep expects one point: --zo and --ro as single values");
            return result;
        }
        options.step = options.stepSweep->Finest();  // the sample count checked below
    }
    // The current sheet needs a cylinder to lie on.
    if ((options.models.sheet || options.stepSweep) && (options.radiusCm == 0 || options.lengthCm == 0)) {
        result.error = QStringLiteral("--%1 expects a radius and a length above 0 for the current sheet")
                           .arg(options.stepSweep ? QStringLiteral("step-sweep") : QStringLiteral("models"));
        return result;
    }
    // The map's field lines are the current sheet's: the sheet must be one
    // the models can build (a radius and length that stay above 0 in metres,
    // a surface current n·I within the double range).
    if (options.IsGrid() && parser.isSet(plot) &&
        !(Metres(options.radiusCm) > 0 && Metres(options.lengthCm) > 0 &&
          std::isfinite(options.turns * options.current))) {
        result.error = QStringLiteral(
            "--plot of a grid expects a radius and a length above 0 and a finite product of turns and current for the field lines");
        return result;
    }

    if (parser.isSet(digits)) {
        const QString value = parser.value(digits);
        if (value != QStringLiteral("3") && value != QStringLiteral("full")) {
            result.error = BadValue(QStringLiteral("digits"), QStringLiteral("3 or full"), value);
            return result;
        }
        options.fullDigits = value == QStringLiteral("full");
    }
    if (parser.isSet(plot)) {
        options.plotFile = parser.value(plot);
        const QString lower = options.plotFile.toLower();
        if (!lower.endsWith(QStringLiteral(".svg")) && !lower.endsWith(QStringLiteral(".png"))) {
            result.error = BadValue(QStringLiteral("plot"), QStringLiteral("a file name ending in .svg or .png"),
                                    options.plotFile);
            return result;
        }
        if (!options.zo.swept && !options.ro.swept && !options.stepSweep) {
            result.error = QStringLiteral("--plot expects a range in --zo or --ro, or --step-sweep");
            return result;
        }
    }
    if (parser.isSet(plotSize)) {
        const QStringList parts = parser.value(plotSize).split(QLatin1Char('x'));
        bool widthOk = false, heightOk = false;
        const int width = parts.size() == 2 ? parts[0].toInt(&widthOk) : 0;
        const int height = parts.size() == 2 ? parts[1].toInt(&heightOk) : 0;
        if (!widthOk || !heightOk || width < 200 || height < 150 || width > 8000 || height > 8000) {
            result.error = BadValue(QStringLiteral("plot-size"),
                                    QStringLiteral("WIDTHxHEIGHT in pixels, from 200x150 to 8000x8000"),
                                    parser.value(plotSize));
            return result;
        }
        options.plotSize = QSize(width, height);
    } else if (options.IsGrid()) {
        options.plotSize = QSize();  // the map fits its size to the grid
    }
    if ((parser.isSet(quantity) || parser.isSet(uniformity)) && !(options.IsGrid() && parser.isSet(plot))) {
        result.error = QStringLiteral("--quantity and --uniformity expect a grid (--zo and --ro ranges) and --plot");
        return result;
    }
    if (parser.isSet(quantity)) {
        const std::optional<MapQuantity> value = ParseMapQuantity(Latin1(parser.value(quantity)));
        if (!value) {
            result.error = BadValue(QStringLiteral("quantity"), QStringLiteral("b, bz, br or bt"), parser.value(quantity));
            return result;
        }
        options.mapQuantity = *value;
    }
    if (parser.isSet(uniformity)) {
        double percent = 0;
        if (!number(uniformity, percent, QStringLiteral("a percentage above 0"), positive)) return result;
        options.uniformityPercent = percent;
    }
    // The map draws the helix or the sheet; the ideal formula has values on the axis only.
    if (options.IsGrid() && !options.plotFile.isEmpty() && !options.models.helix && !options.models.sheet) {
        result.error = QStringLiteral("--plot of a grid expects helix or sheet among the --models");
        return result;
    }

    // The window refuses a sum whose sample count does not fit its progress bar.
    try {
        const double p = Pitch(options.turns);
        if (ExpectedSampleCount(Metres(options.lengthCm), p, options.step) < 0) throw Error("too many samples");
    } catch (const Error&) {
        if (options.stepSweep)
            result.error = BadValue(QStringLiteral("step-sweep"),
                                    QStringLiteral("steps that give at most 2147483647 samples"),
                                    parser.value(stepSweep));
        else
            result.error = QStringLiteral("--step expects a step that gives at most 2147483647 samples, not '%1'")
                               .arg(parser.isSet(step) ? parser.value(step) : QStringLiteral("0.01"));
        return result;
    }

    result.options = options;
    return result;
}

}  // namespace trazemo::profile

#include "profile/profile_options.h"

#include <QCommandLineParser>
#include <functional>

#include "compute/errors.h"
#include "compute/field_inputs.h"
#include "compute/number_text.h"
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
        "Computes the magnetic flux density of a finite solenoid along a line of points, by the same\n"
        "Biot-Savart sum over the helical winding as the Trazemo window, and writes it as CSV\n"
        "(zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT). Exactly one of --zo and --ro is a range FROM:TO:COUNT."));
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
    const QCommandLineOption digits =
        ValueOption("digits", "3 for three decimals as the window shows them (default), or full.", "D");
    const QCommandLineOption plot = ValueOption("plot", "Also plot Br, Bz and |B| into FILE.svg or FILE.png.", "FILE");
    const QCommandLineOption plotSize = ValueOption("plot-size", "Plot size in pixels (default 900x600).", "WxH");
    for (const auto& option : {turns, radius, length, current, step, zo, ro, digits, plot, plotSize})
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
    if (options.zo.swept == options.ro.swept) {
        result.error = QStringLiteral("--zo or --ro (exactly one of them) expects a range FROM:TO:COUNT");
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
    }

    // The window refuses a sum whose sample count does not fit its progress bar.
    try {
        const double p = Pitch(options.turns);
        if (ExpectedSampleCount(Metres(options.lengthCm), p, options.step) < 0) throw Error("too many samples");
    } catch (const Error&) {
        result.error = QStringLiteral("--step expects a step that gives at most 2147483647 samples, not '%1'")
                           .arg(parser.isSet(step) ? parser.value(step) : QStringLiteral("0.01"));
        return result;
    }

    result.options = options;
    return result;
}

}  // namespace trazemo::profile

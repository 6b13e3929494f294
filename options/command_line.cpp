#include "options/command_line.h"

#include "options/coil_options.h"
#include "options/option_help.h"

namespace trazemo::options {

namespace {

void SetUp(QCommandLineParser& parser, const Program& program) {
    parser.setApplicationDescription(program.description + CoilGrammarHelp());
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(WindingOptions());
    parser.addOptions(program.options);
    parser.addOptions(CoilOptions());
}

}  // namespace

bool ReadCommandLine(const Program& program, const QStringList& commandLine,
                     const std::function<bool(Arguments&)>& read, QString& print, QString& error) {
    QCommandLineParser parser;
    SetUp(parser, program);
    if (!ParseCommon(parser, commandLine, program.name, print, error)) return false;
    Arguments arguments(parser);
    if (arguments.Once({QStringLiteral("coil")}) && read(arguments)) return true;
    error = arguments.Error();
    return false;
}

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool ReadWinding(Arguments& arguments, models::Winding& w, WindingSizes sizes) {
    const bool aboveZero = sizes == WindingSizes::AboveZero;
    auto positive = [](double v) { return v > 0; };
    auto notNegative = [](double v) { return v >= 0; };
    const std::function<bool(double)> size = aboveZero ? std::function<bool(double)>(positive) : notNegative;
    const QString bound = aboveZero ? QStringLiteral(" above 0") : QStringLiteral(", 0 or more");
    return arguments.Number("turns", w.turns, QStringLiteral("a positive number of turns per metre"), positive) &&
           arguments.Number("radius", w.radiusCm, QStringLiteral("a radius in cm") + bound, size) &&
           arguments.Number("length", w.lengthCm, QStringLiteral("a length in cm") + bound, size) &&
           arguments.Number("current", w.current, QStringLiteral("a current in A"));
}

bool ReadCsvForm(Arguments& arguments, const char* usual, bool& fullDigits, bool& decimalComma) {
    decimalComma = arguments.IsSet("csv-decimal-comma");
    if (!arguments.IsSet("digits")) return true;
    const QString value = arguments.Value("digits");
    if (value != QLatin1String(usual) && value != QStringLiteral("full"))
        return arguments.Expected("digits", QStringLiteral("%1 or full").arg(QLatin1String(usual)));
    fullDigits = value == QStringLiteral("full");
    return true;
}

}  // namespace trazemo::options

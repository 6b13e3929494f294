#include <QCommandLineParser>

#include "inductance/inductance_options.h"
#include "models/coil_spec_text.h"
#include "options/arguments.h"
#include "options/option_help.h"

namespace trazemo::inductance {

namespace {

using options::Arguments;

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Computes the inductance of the finite solenoid's winding by six models and writes it as CSV\n"
                       "(model,inductance_H,rel_to_helix_pct,energy_J), one line a model: helix (the helical wire\n"
                       "itself, by Neumann's double integral regularised for a round wire), rosa (the current sheet\n"
                       "with Rosa's round-wire corrections), nagaoka (the current sheet, exact), lundin, wheeler\n"
                       "(approximations of Nagaoka's coefficient) and long (the long solenoid, mu0 n^2 pi a^2 l);\n"
                       "each with its difference from the helix in per cent and the energy L I^2/2 at the current.\n"
                       "\n"
                       "With --coil (repeatable) or --coils, a system of coaxial coils instead, written as CSV\n"
                       "(quantity,coil,other,value,unit): a self line per coil (H), a mutual line per pair (H), total\n"
                       "(H, with the currents' signs), energy (J) and a force_z line per coil (N along +z; parallel\n"
                       "currents attract). Coils are numbered from 1 in the order given, presets expanded in place.\n"
                       "A coil is KIND,key=value,... with a decimal point; keys z (cm, default 0), radius, inner,\n"
                       "outer, length (cm), turns (the coil's N), current (A, default --current), spacing (cm,\n"
                       "presets) and wire (mm, a loop's own inductance; a solenoid's with Rosa's corrections):\n"
                       "  loop,radius=10,turns=5,wire=1\n"
                       "  solenoid,radius=4,length=30,turns=1026,z=-5\n"
                       "  thick,inner=4,outer=6,length=3,turns=500,current=1.5\n"
                       "  helmholtz,radius=15,turns=130          two coils at z -+ R/2 (spacing overrides R)\n"
                       "  anti-helmholtz,radius=15,turns=130     the same, the second coil's current reversed\n"
                       "  maxwell,radius=20,turns=64             R and N at z, sqrt(4/7) R and 49/64 N at z -+ sqrt(3/7) R\n"
                       "  maxwell-gradient,radius=20,turns=50    two opposite coils at z -+ (sqrt(3)/2) R\n"
                       "  helmholtz,inner=9,outer=11,length=2,turns=300   presets of thick coils\n"
                       "--coils FILE reads one coil a line, '#' starting a comment, blank lines skipped."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options::WindingOptions());
    parser.addOptions({
        options::ValueOption("wire-diameter",
                             "Diameter of the round wire in mm, at most the pitch 1/n (default 90 % of the pitch: a "
                             "close-wound insulated wire).",
                             "MM"),
        options::ValueOption("digits", "6 for six significant digits (default), or full for every digit.", "D"),
        options::ValueOption("coil", "A coil of a coaxial system, KIND,key=value,... (see above); repeatable.", "SPEC"),
        options::ValueOption("coils", "A file of coils, one SPEC a line.", "FILE"),
        options::CsvDecimalCommaOption(),
    });
}

// The winding's sizes must be above 0 here (an inductance needs a coil), and
// the wire is 90 % of the pitch of the turns read.
bool ReadWinding(Arguments& arguments, InductanceOptions& options) {
    models::Winding& w = options.request.winding;
    auto positive = [](double v) { return v > 0; };
    if (!(arguments.Number("turns", w.turns, QStringLiteral("a positive number of turns per metre"), positive) &&
          arguments.Number("radius", w.radiusCm, QStringLiteral("a radius in cm above 0"), positive) &&
          arguments.Number("length", w.lengthCm, QStringLiteral("a length in cm above 0"), positive) &&
          arguments.Number("current", w.current, QStringLiteral("a current in A"))))
        return false;
    options.request.wireDiameterMm = models::DefaultWireDiameterMm(w.turns);
    return arguments.Number("wire-diameter", options.request.wireDiameterMm,
                            QStringLiteral("a wire diameter in mm above 0"), positive);
}

bool ReadDigits(Arguments& arguments, InductanceOptions& options) {
    options.decimalComma = arguments.IsSet("csv-decimal-comma");
    if (!arguments.IsSet("digits")) return true;
    const QString value = arguments.Value("digits");
    if (value != QStringLiteral("6") && value != QStringLiteral("full"))
        return arguments.Expected("digits", QStringLiteral("6 or full"));
    options.fullDigits = value == QStringLiteral("full");
    return true;
}

// The coil system of --coil or --coils, which replace the winding's options.
bool ReadCoils(const QCommandLineParser& parser, Arguments& arguments, InductanceOptions& options) {
    const bool coil = arguments.IsSet("coil"), file = arguments.IsSet("coils");
    if (!coil && !file) return true;
    if (coil && file) return arguments.Fail(QStringLiteral("--coil and --coils cannot be used together"));
    for (const char* winding : {"turns", "radius", "length", "wire-diameter"})
        if (arguments.IsSet(winding))
            return arguments.Fail(QStringLiteral("--%1 does not apply to a coil system (--%2)")
                                      .arg(QLatin1String(winding), QLatin1String(coil ? "coil" : "coils")));
    const double current = options.request.winding.current;
    std::vector<models::CoilSpec> specs;
    if (file) {
        const models::SystemFileReading reading = models::ReadCoilSystemFile(arguments.Text("coils"), current);
        if (reading.error)
            return arguments.Fail(QStringLiteral("--coils: ") + QString::fromStdString(models::SystemFileErrorText(
                                                                    *reading.error, models::Language::English)));
        specs = reading.specs;
    }
    const QStringList texts = parser.values(QStringLiteral("coil"));
    for (int i = 0; i < texts.size(); ++i) {
        const models::SpecReading reading = models::ReadCoilSpec(texts[i].toLatin1().toStdString(), current);
        if (reading.error)
            return arguments.Fail(QStringLiteral("--coil %1: %2: %3")
                                      .arg(i + 1)
                                      .arg(QString::fromStdString(reading.error->key),
                                           QString::fromStdString(models::SpecTextErrorText(
                                               *reading.error, models::Language::English))));
        specs.push_back(*reading.spec);
    }
    options.coils = specs;
    return true;
}

}  // namespace

InductanceCommandLine ParseInductanceCommandLine(const QStringList& commandLine) {
    QCommandLineParser parser;
    AddOptions(parser);
    InductanceCommandLine result;
    if (!options::ParseCommon(parser, commandLine, "trazemo-inductance", result.print, result.error)) return result;
    Arguments arguments(parser);
    InductanceOptions options;
    if (ReadWinding(arguments, options) && ReadDigits(arguments, options) && ReadCoils(parser, arguments, options))
        result.options = options;
    else
        result.error = arguments.Error();
    return result;
}

}  // namespace trazemo::inductance

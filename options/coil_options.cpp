#include "options/coil_options.h"

#include "models/coil_spec_text.h"
#include "options/option_help.h"

namespace trazemo::options {

QList<QCommandLineOption> CoilOptions() {
    return {
        ValueOption("coil", "A coil of a coaxial system, KIND,key=value,... (see above); repeatable.", "SPEC"),
        ValueOption("coils", "A file of coils, one SPEC a line.", "FILE"),
    };
}

QString CoilGrammarHelp() {
    return QStringLiteral(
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
        "--coils FILE reads one coil a line, '#' starting a comment, blank lines skipped.");
}

bool ReadCoilSpecs(Arguments& arguments, double current, const std::vector<const char*>& windingOptions,
                   std::optional<std::vector<models::CoilSpec>>& specs) {
    const bool coil = arguments.IsSet("coil"), file = arguments.IsSet("coils");
    if (!coil && !file) return true;
    if (coil && file) return arguments.Fail(QStringLiteral("--coil and --coils cannot be used together"));
    for (const char* winding : windingOptions)
        if (arguments.IsSet(winding))
            return arguments.Fail(QStringLiteral("--%1 does not apply to a coil system (--%2)")
                                      .arg(QLatin1String(winding), QLatin1String(coil ? "coil" : "coils")));
    std::vector<models::CoilSpec> read;
    if (file) {
        const models::SystemFileReading reading = models::ReadCoilSystemFile(arguments.Text("coils"), current);
        if (reading.error)
            return arguments.Fail(QStringLiteral("--coils: ") + QString::fromStdString(models::SystemFileErrorText(
                                                                    *reading.error, models::Language::English)));
        read = reading.specs;
    }
    const QStringList texts = arguments.Values("coil");
    for (int i = 0; i < texts.size(); ++i) {
        const models::SpecReading reading = models::ReadCoilSpec(texts[i].toLatin1().toStdString(), current);
        if (reading.error)
            return arguments.Fail(QStringLiteral("--coil %1: %2: %3")
                                      .arg(i + 1)
                                      .arg(QString::fromStdString(reading.error->key),
                                           QString::fromStdString(models::SpecTextErrorText(
                                               *reading.error, models::Language::English))));
        read.push_back(*reading.spec);
    }
    specs = read;
    return true;
}

}  // namespace trazemo::options

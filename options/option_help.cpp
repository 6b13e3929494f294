#include "options/option_help.h"

#include <QCommandLineParser>

#include "compute/window_defaults.h"
#include "trazemo_version.h"

namespace trazemo::options {

QCommandLineOption ValueOption(const char* name, const QString& description, const char* valueName) {
    return QCommandLineOption(QString::fromLatin1(name), description, QString::fromLatin1(valueName));
}

QCommandLineOption ValueOption(const char* name, const char* description, const char* valueName) {
    return ValueOption(name, QString::fromUtf8(description), valueName);
}

QString Defaulting(const char* description, const char* defaultText) {
    return QStringLiteral("%1 (default %2).").arg(QString::fromUtf8(description), QString::fromLatin1(defaultText));
}

QCommandLineOption CsvDecimalCommaOption() {
    return QCommandLineOption(QStringLiteral("csv-decimal-comma"),
                              QStringLiteral("Write the CSV with ';' between cells and ',' as the decimal mark, as a "
                                             "spreadsheet reads it where the decimal mark is a comma; by default ',' "
                                             "and '.', whatever the locale."));
}

QList<QCommandLineOption> WindingOptions() {
    return {
        ValueOption("turns", Defaulting("Turns per metre", defaults::kTurns), "N"),
        ValueOption("radius", Defaulting("Winding radius in cm", defaults::kRadiusCm), "CM"),
        ValueOption("length", Defaulting("Winding length in cm", defaults::kLengthCm), "CM"),
        ValueOption("current", Defaulting("Current in A", defaults::kCurrent), "A"),
    };
}

bool ParseCommon(QCommandLineParser& parser, const QStringList& commandLine, const char* program, QString& print,
                 QString& error) {
    if (!parser.parse(commandLine)) {
        error = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        print = HelpFor(parser, program);
        return false;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print = QStringLiteral("%1 %2\n").arg(QLatin1String(program), QLatin1String(kVersion));
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
        return false;
    }
    return true;
}

QString HelpFor(const QCommandLineParser& parser, const char* program) {
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: %1 [options]").arg(QLatin1String(program)));
    return text;
}

}  // namespace trazemo::options

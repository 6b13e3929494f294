#pragma once
// A command-line program's front end, alike for trazemo-profile and
// trazemo-inductance: its parser set up with the options every program has
// (--help, --version, the winding's, the coil system's), its command line read
// into the program's options or a text to print or an error, and the answer
// given for those two before the program runs.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>

#include "models/winding.h"
#include "options/arguments.h"

namespace trazemo::options {

// What a program is and takes: its name for the usage line, the version and
// the errors; its description, which the coils' grammar follows in the help;
// and its own options, listed between the winding's and the coil system's.
struct Program {
    const char* name;
    QString description;
    QList<QCommandLineOption> options;
};

// Options to run with, or a text to print (help or version) and leave, or an
// error line naming the option.
template <class Options>
struct CommandLine {
    std::optional<Options> options;
    QString print;
    QString error;
};

// Parses `commandLine` (the program's name first, as QCoreApplication gives
// it) and, unless it is answered as every program answers it (ParseCommon),
// checks that every option but --coil is given at most once and calls `read`
// for the program's own options. False with the text in `print` or the error
// in `error` when there is nothing to run.
bool ReadCommandLine(const Program& program, const QStringList& commandLine,
                     const std::function<bool(Arguments&)>& read, QString& print, QString& error);

template <class Options>
CommandLine<Options> ReadCommandLine(const Program& program, const QStringList& commandLine,
                                     const std::function<bool(Arguments&, Options&)>& read) {
    CommandLine<Options> result;
    Options options;
    if (ReadCommandLine(program, commandLine, [&](Arguments& arguments) { return read(arguments, options); },
                        result.print, result.error))
        result.options = std::move(options);
    return result;
}

// The answer to a command line with nothing to run: its error on `err` as
// "PROGRAM: ERROR (see --help)" and `refused`, or its text on `out` and 0.
// Nothing when there are options to run with.
template <class Options>
std::optional<int> AnswerWithoutRunning(const CommandLine<Options>& commandLine, const char* program,
                                        std::ostream& out, std::ostream& err, int refused) {
    if (!commandLine.error.isEmpty()) {
        err << program << ": " << commandLine.error.toStdString() << " (see --help)\n";
        return refused;
    }
    if (!commandLine.options) {
        out << commandLine.print.toStdString();
        return 0;
    }
    return std::nullopt;
}

// The program's arguments as Qt takes them, from main's.
QStringList ArgumentsOf(int argc, char* argv[]);

// --turns, --radius, --length and --current into the winding: turns per
// metre above 0, any finite current; the radius and the length above 0 where
// `sizes` says so (an inductance needs a coil), else 0 or more.
enum class WindingSizes { AboveZero, ZeroOrMore };
bool ReadWinding(Arguments& arguments, models::Winding& winding, WindingSizes sizes);

// --digits (`usual`, the default, or full) and --csv-decimal-comma.
bool ReadCsvForm(Arguments& arguments, const char* usual, bool& fullDigits, bool& decimalComma);

}  // namespace trazemo::options

#pragma once
// The options' help as the command-line programs write it, and the winding's
// options that they share, with the calculator's defaults.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace trazemo::options {

// An option that takes a value shown as `valueName` in the help.
QCommandLineOption ValueOption(const char* name, const QString& description, const char* valueName);
QCommandLineOption ValueOption(const char* name, const char* description, const char* valueName);

// An option's help with the calculator's default: "Radius in cm (default 8)."
QString Defaulting(const char* description, const char* defaultText);

// --turns, --radius, --length and --current, defaulting to the calculator's fields.
QList<QCommandLineOption> WindingOptions();

// --csv-decimal-comma: the CSV with ';' between cells and ',' as the decimal mark.
QCommandLineOption CsvDecimalCommaOption();

// The help text with its usage line naming `program`, whatever the process is called.
QString HelpFor(const QCommandLineParser& parser, const char* program);

// Parses the command line with `parser` and answers what every program
// answers alike: --help and --version (their text in `print`), an unknown
// option or a stray argument (the line in `error`). True when the program's
// own options are to be read.
bool ParseCommon(QCommandLineParser& parser, const QStringList& commandLine, const char* program, QString& print,
                 QString& error);

}  // namespace trazemo::options

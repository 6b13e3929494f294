#pragma once
// The parsed command line as the command-line programs' option readers see
// it: an option's value by its name, numbers read as the window's fields read
// them, and the first error met, worded as "--NAME expects WHAT, not 'VALUE'".

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

namespace trazemo::options {

class Arguments {
public:
    explicit Arguments(const QCommandLineParser& parser) : parser_(parser) {}

    bool IsSet(const char* name) const { return parser_.isSet(QLatin1String(name)); }
    QString Value(const char* name) const { return parser_.value(QLatin1String(name)); }
    // Every value of a repeatable option, in order.
    QStringList Values(const char* name) const { return parser_.values(QLatin1String(name)); }
    // The value as the 8-bit text the number routines take.
    std::string Text(const char* name) const { return Value(name).toLatin1().toStdString(); }

    // Records the error (the first one counts) and returns false.
    bool Fail(const QString& error);
    bool Expected(const char* name, const QString& expects) {
        return Fail(QStringLiteral("--%1 expects %2, not '%3'").arg(QLatin1String(name), expects, Value(name)));
    }
    // A number option: absent keeps `target`; `accept` says what it must be.
    bool Number(const char* name, double& target, const QString& expects,
                const std::function<bool(double)>& accept = nullptr);

    // A comma-separated list option names each item once ("current,current"
    // is a slip, not one current); false with the error recorded otherwise.
    bool ListOnce(const char* name);

    // Every option but `repeatable` given at most once: "--turns 3420 --turns
    // 10" is refused, not read as its last value.
    bool Once(const QStringList& repeatable);

    const QString& Error() const { return error_; }

private:
    const QCommandLineParser& parser_;
    QString error_;
};

}  // namespace trazemo::options

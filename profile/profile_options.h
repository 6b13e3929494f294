#pragma once
// The command line of trazemo-profile: the winding, the line of points, the
// output form and the plot.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "compute/window_defaults.h"
#include "profile/sweep.h"

namespace trazemo::profile {

// One of the window's default texts as a number.
double DefaultValue(const char* text);

struct ProfileOptions {
    // The winding and the step, defaulting to the window's fields.
    double turns = DefaultValue(defaults::kTurns);  // per metre
    double radiusCm = DefaultValue(defaults::kRadiusCm);
    double lengthCm = DefaultValue(defaults::kLengthCm);
    double current = DefaultValue(defaults::kCurrent);  // A
    double step = DefaultValue(defaults::kStep);        // rad
    // The points: exactly one coordinate is swept.
    Coordinate zo, ro;
    bool fullDigits = false;
    QString plotFile;  // empty: no plot
    QSize plotSize{900, 600};

    bool SweepsZo() const { return zo.swept; }
    int PointCount() const { return SweepsZo() ? zo.count : ro.count; }
    double ZoAt(int i) const { return SweepsZo() ? zo.At(i) : zo.from; }
    double RoAt(int i) const { return SweepsZo() ? ro.from : ro.At(i); }
};

// What the command line asks for: options to run with, or a text to print
// (help or version) and leave, or an error line naming the option.
struct CommandLine {
    std::optional<ProfileOptions> options;
    QString print;
    QString error;
};

// `arguments` includes the program's name first, as QCoreApplication gives it.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace trazemo::profile

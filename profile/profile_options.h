#pragma once
// The command line of trazemo-profile: the winding, the points (one, or a line
// of them), the models, the convergence mode, the output form and the plot.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "compute/window_defaults.h"
#include "profile/model_set.h"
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
    // The points: each coordinate a value or a range; the points are every
    // pair, Ro running fastest. (For now at most one of them is a range.)
    Coordinate zo, ro;
    ModelSet models;  // none: the window's own columns
    bool relative = false;
    std::optional<StepSweep> stepSweep;  // the convergence mode, at one point
    bool fullDigits = false;
    QString plotFile;  // empty: no plot
    QSize plotSize{900, 600};

    bool SweepsZo() const { return zo.swept; }
    bool SweepsRo() const { return ro.swept; }
    int PointCount() const { return zo.count * ro.count; }
    double ZoAt(int i) const { return zo.At(i / ro.count); }
    double RoAt(int i) const { return ro.At(i % ro.count); }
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

#include "compute/window_defaults.h"
#include "options/command_line.h"
#include "options/option_help.h"
#include "profile/option_readers.h"
#include "profile/profile_options.h"
#include "profile/tool_output.h"

namespace trazemo::profile {

namespace {

using options::Defaulting;
using options::ValueOption;

options::Program Program() {
    return {kName, QStringLiteral(
        "Computes the magnetic flux density of a finite solenoid at a point or along a line of points,\n"
        "by the same Biot-Savart sum over the helical winding as the Trazemo window, and writes it as\n"
        "CSV (zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT). One of --zo and --ro may be a range FROM:TO:COUNT.\n"
        "--models sets the summed helix, the exact current sheet and the ideal on-axis formula side\n"
        "by side, as the physical field at each point; --step-sweep shows how the sum converges.\n"
        "Both --zo and --ro as ranges make a grid of the R-Z plane: the models' columns (the helix\n"
        "by default; sheet is exact and far faster), one line a point, row by row: one row per Zo,\n"
        "from the first Zo to the last, and in each row Ro from the first to the last. A negative Ro\n"
        "is the point at T = 180 degrees. --plot then draws the map of the first model asked for\n"
        "(helix, else sheet): --quantity, the field lines, the wires and --uniformity. --measured puts\n"
        "a lab's measured points beside the models (sheet by default), with their residuals; --fit\n"
        "adjusts the current, the winding's offset along Zo and a background to them.\n"
        "\n"
        "With --coil (repeatable) or --coils, a system of coaxial coils instead of the winding: Zo and Ro\n"
        "are its z and distance from the axis, the models its sheet (the default: every coil's exact\n"
        "current distribution), ideal (each coil's on-axis formula) and helix (each solenoid's sum;\n"
        "refused for a loop or a thick coil). --fit current scales every coil's current together and\n"
        "gives the first coil's (the first that carries one); offset moves the whole system. --plot\n"
        "without --zo and --ro maps the region around every coil, each drawn as its section.\n"), {
        ValueOption("step", Defaulting("Angle step of the sum in rad", defaults::kStep), "RAD"),
        ValueOption("zo",
                    Defaulting("Axial position in cm from the winding's middle: VALUE or FROM:TO:COUNT",
                               defaults::kZoCm),
                    "ZO"),
        ValueOption("ro", Defaulting("Radial distance in cm: VALUE or FROM:TO:COUNT", defaults::kRoCm), "RO"),
        ValueOption("models",
                    "Comma-separated models to compute instead of the window's columns: helix (the window's sum, "
                    "with its azimuthal Bt), sheet (the exact current sheet), ideal (the on-axis formula, on the "
                    "axis only).",
                    "LIST"),
        QCommandLineOption(QStringLiteral("relative"), QStringLiteral("With --models: the difference of each other "
                                                                      "model's |B| from the helix's, in per cent.")),
        ValueOption("step-sweep",
                    "Convergence at one point: the helix sum for COUNT angle steps from FROM to TO rad, evenly "
                    "spaced on a logarithmic scale, against the current sheet and the finest step.",
                    "FROM:TO:COUNT"),
        ValueOption("measured",
                    "The points from a lab's table FILE instead of --zo and --ro: a header naming the position "
                    "(z, zo, x, posición or position), optionally the radius (r, ro or radio), each in m, cm or mm, "
                    "one field (bz, br, or b, campo, field for |B|) in T, mT, uT or G, and optionally each point's "
                    "standard uncertainty (u, incertidumbre, sigma or err) in the field's unit or its own; a unit in "
                    "parentheses or after an underscore: zo_cm, z (cm), position_m, B_gauss. Cells separated by "
                    "commas, semicolons or tabs, or as a first line sep=; names; quoted cells and a decimal comma "
                    "where the separator allows it; '#' lines are comments. Values are converted to cm and mT. Each "
                    "line adds measured_mT and residual_mT (measured minus the first model's), in the file's order. "
                    "The models default to sheet.",
                    "FILE"),
        ValueOption("fit",
                    "With --measured: fit the first model to the measured points by weighted least squares "
                    "(weights 1/u^2 with u_mT, else uniform with the uncertainties scaled by the residuals), "
                    "adjusting a comma-separated LIST of current (A, starting from --current), offset (cm: where "
                    "the winding's middle sits on the file's Zo axis), background (mT added to the model, "
                    "written in its own column background_mT beside each model's own field), length "
                    "(cm, starting from --length, the total turns n*L kept: the turns per metre become N/L) and "
                    "radius (cm, starting from --radius), or for a coil system of two coils, or of three with one "
                    "halfway between the others, spacing (cm: the distance between its outer coils, starting from "
                    "the system's; the coils' distances from its middle scale together). Two parameters the points "
                    "cannot tell apart (correlation "
                    "beyond 0.99) end the fit with an error naming them. The lines then use the fitted values.",
                    "LIST"),
        ValueOption("origin",
                    "With --measured: the file's position of the winding's middle in cm (its position column "
                    "converted to cm): the points' Zo and the fitted offset are counted from it. Default 0.",
                    "CM"),
        ValueOption("fit-report",
                    "With --fit: write parameter,value,uncertainty,unit into FILE, a line per fitted parameter, "
                    "then chi2_per_dof and points.",
                    "FILE"),
        ValueOption("digits", "3 for three decimals as the window shows them (default), or full.", "D"),
        options::CsvDecimalCommaOption(),
        ValueOption("plot",
                    "Also plot Br, Bz and |B| (each model's, or the step sweep's differences) into FILE.svg or "
                    "FILE.png.",
                    "FILE"),
        ValueOption("plot-size", "Plot size in pixels (default 900x600; for a grid's map, a size fitted to the grid).",
                    "WxH"),
        ValueOption("quantity", "The grid map's colours: b (|B|, default), bz, br or bt.", "Q"),
        ValueOption("uniformity", "On the grid map, outline where |B| is within PERCENT of its value at the centre.",
                    "PERCENT"),
    }};
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& commandLine) {
    return options::ReadCommandLine<ProfileOptions>(
        Program(), commandLine, [](Arguments& arguments, ProfileOptions& options) {
            return ReadWinding(arguments, options) && ReadPoints(arguments, options) &&
                   ReadMeasured(arguments, options) && ReadModels(arguments, options) &&
                   ReadOutput(arguments, options) && CheckSampleCount(arguments, options);
        });
}

}  // namespace trazemo::profile

#include "inductance/inductance_options.h"
#include "options/coil_options.h"
#include "options/command_line.h"
#include "options/option_help.h"

namespace trazemo::inductance {

namespace {

using options::Arguments;

options::Program Program() {
    return {
        "trazemo-inductance",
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
                       "currents attract). Coils are numbered from 1 in the order given, presets expanded in place.\n"),
        {
            options::ValueOption("wire-diameter",
                                 "Diameter of the round wire in mm, at most the pitch 1/n (default 90 % of the pitch: "
                                 "a close-wound insulated wire).",
                                 "MM"),
            options::ValueOption("digits", "6 for six significant digits (default), or full for every digit.", "D"),
            options::CsvDecimalCommaOption(),
        },
    };
}

// The winding's sizes must be above 0 here (an inductance needs a coil), and
// the wire is 90 % of the pitch of the turns read.
bool ReadWinding(Arguments& arguments, InductanceOptions& options) {
    models::Winding& w = options.request.winding;
    if (!options::ReadWinding(arguments, w, options::WindingSizes::AboveZero)) return false;
    options.request.wireDiameterMm = models::DefaultWireDiameterMm(w.turns);
    return arguments.Number("wire-diameter", options.request.wireDiameterMm,
                            QStringLiteral("a wire diameter in mm above 0"), [](double v) { return v > 0; });
}

// The coil system of --coil or --coils, which replace the winding's options.
bool ReadCoils(Arguments& arguments, InductanceOptions& options) {
    return options::ReadCoilSpecs(arguments, options.request.winding.current,
                                  {"turns", "radius", "length", "wire-diameter"}, options.coils);
}

}  // namespace

InductanceCommandLine ParseInductanceCommandLine(const QStringList& commandLine) {
    return options::ReadCommandLine<InductanceOptions>(
        Program(), commandLine, [](Arguments& arguments, InductanceOptions& options) {
            return ReadWinding(arguments, options) &&
                   options::ReadCsvForm(arguments, "6", options.fullDigits, options.decimalComma) &&
                   ReadCoils(arguments, options);
        });
}

}  // namespace trazemo::inductance

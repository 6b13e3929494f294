#pragma once
// What trazemo-inductance is asked to do, read from its command line: the
// winding and its wire, or a coil system, and the CSV's digits.

#include <QString>
#include <QStringList>
#include <optional>

#include <vector>

#include "models/coil_spec.h"
#include "models/inductance.h"
#include "options/command_line.h"

namespace trazemo::inductance {

struct InductanceOptions {
    // The calculator's winding; the wire, unless given, 90 % of the pitch.
    models::InductanceRequest request = models::DefaultInductanceRequest();
    bool fullDigits = false;
    // With --coil or --coils, the coil system instead of the winding: each
    // spec checked, a current not given taking --current.
    std::optional<std::vector<models::CoilSpec>> coils;
    bool decimalComma = false;  // the CSV with ';' between cells and decimal commas
};

using InductanceCommandLine = options::CommandLine<InductanceOptions>;

// `arguments` includes the program's name first, as QCoreApplication gives it.
InductanceCommandLine ParseInductanceCommandLine(const QStringList& arguments);

}  // namespace trazemo::inductance

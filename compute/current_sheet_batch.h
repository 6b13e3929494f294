#pragma once
// The current sheet's field or potential at many points at once, spread over
// every core: what a profile along a line or a map over the ρ–z plane asks for.

#include <span>
#include <vector>

#include "compute/current_sheet.h"

namespace trazemo {

struct SheetPoint {
    double rho = 0;  // m, as CurrentSheetField takes it
    double z = 0;    // m from the sheet's middle
};

// The results in the order of the points. threads counts every thread, the
// calling one included; 0 means one per core. The inputs are checked first,
// on the calling thread, with the single-point functions' exceptions; nothing
// is computed then. An overflow error met on any thread is raised from the
// calling one, after every thread has stopped.
std::vector<SheetField> CurrentSheetFieldBatch(const CurrentSheet& sheet, std::span<const SheetPoint> points,
                                               int threads = 0);
std::vector<SheetPotential> CurrentSheetPotentialBatch(const CurrentSheet& sheet,
                                                       std::span<const SheetPoint> points, int threads = 0);

}  // namespace trazemo

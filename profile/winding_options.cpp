#include "models/coil_spec.h"
#include "options/coil_options.h"
#include "profile/option_readers.h"

namespace trazemo::profile {

bool ReadWinding(Arguments& arguments, ProfileOptions& options) {
    models::Winding& w = options.request.winding;
    auto positive = [](double v) { return v > 0; };
    auto notNegative = [](double v) { return v >= 0; };
    if (!(arguments.Number("turns", w.turns, QStringLiteral("a positive number of turns per metre"), positive) &&
           arguments.Number("radius", w.radiusCm, QStringLiteral("a radius in cm, 0 or more"), notNegative) &&
           arguments.Number("length", w.lengthCm, QStringLiteral("a length in cm, 0 or more"), notNegative) &&
           arguments.Number("current", w.current, QStringLiteral("a current in A")) &&
           arguments.Number("step", w.step, QStringLiteral("a positive angle step in rad"), positive)))
        return false;
    // --coil or --coils: the system instead of the winding, whose step the helix keeps.
    std::optional<std::vector<models::CoilSpec>> specs;
    if (!options::ReadCoilSpecs(arguments, w.current, {"turns", "radius", "length"}, specs)) return false;
    if (specs) options.request.system = models::SystemOf(*specs, w.current);
    return true;
}

}  // namespace trazemo::profile

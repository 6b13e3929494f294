#include "models/coil_spec.h"
#include "options/coil_options.h"
#include "profile/option_readers.h"

namespace trazemo::profile {

void SetStep(ProfileOptions& options, double step) {
    options.winding.step = step;
    models::FieldRequest& request = options.request;
    if (!options.coilSystem) {
        request = models::RequestOf(options.winding, request.points, request.models);
        return;
    }
    request.helixStep = step;
}

bool ReadWinding(Arguments& arguments, ProfileOptions& options) {
    models::Winding& w = options.winding;
    // The helix sums any winding, as the calculator does: 0 is a size.
    if (!(options::ReadWinding(arguments, w, options::WindingSizes::ZeroOrMore) &&
          arguments.Number("step", w.step, QStringLiteral("a positive angle step in rad"), [](double v) { return v > 0; })))
        return false;
    // --coil or --coils: the system instead of the winding, whose step the helix keeps.
    std::optional<std::vector<models::CoilSpec>> specs;
    if (!options::ReadCoilSpecs(arguments, w.current, {"turns", "radius", "length"}, specs)) return false;
    if (specs) {
        options.request.system = models::SystemOf(*specs, w.current);
        options.request.typedWinding.reset();
    }
    options.coilSystem = specs.has_value();
    SetStep(options, w.step);
    return true;
}

}  // namespace trazemo::profile

#include "models/field_map.h"

#include <algorithm>
#include <cmath>

#include "models/field_run.h"

namespace trazemo::models {

PointSet SystemGrid(const CoilSystem& system) {
    double outer = 0, bottom = 0, top = 0;
    for (const Coil& coil : system.coils) {
        outer = std::max({outer, coil.radius, coil.outer});
        bottom = std::min(bottom, coil.Bottom());
        top = std::max(top, coil.Top());
    }
    const double margin = 0.6 * outer, r = (outer + margin) * 100;
    const double zFrom = (bottom - margin) * 100, zTo = (top + margin) * 100;
    constexpr int kColumns = 121;
    const int rows = std::clamp(int(std::lround((zTo - zFrom) / (2 * r) * (kColumns - 1))) + 1, 2, 401);
    return PointSet{Axis::Range(zFrom, zTo, rows), Axis::Range(-r, r, kColumns)};
}

FieldMap MapOf(const FieldRequest& request, Model model) {
    return FieldMap{request.system, request.points, model, {}, std::nullopt, request.helixStep, request.typedWinding};
}

Outcome<> AddCentre(FieldMap& map, const std::stop_token& stop) {
    map.centre.reset();
    // A single point: its helix sum on every core.
    const FieldRequest request{map.system, PointSet::Point(0, 0), ModelSet::Only(map.model), map.helixStep};
    std::optional<Field> centre;
    Outcome<> outcome =
        ComputeFields(request, stop, [&](std::int64_t, const FieldPoint& point) { centre = point.Of(map.model); });
    if (outcome.IsFinished()) map.centre = centre;
    return outcome;
}

Outcome<FieldMap> ComputeFieldMap(const Winding& winding, const PointSet& grid, Model model,
                                  const std::stop_token& stop,
                                  const std::function<void(std::int64_t done, std::int64_t total)>& progress) {
    return ComputeFieldMap(RequestOf(winding, grid, ModelSet::Only(model)), model, stop, progress);
}

Outcome<FieldMap> ComputeFieldMap(const FieldRequest& request, Model model, const std::stop_token& stop,
                                  const std::function<void(std::int64_t done, std::int64_t total)>& progress) {
    FieldMap map = MapOf(request, model);
    const std::int64_t total = request.points.Count();
    map.fields.reserve(std::size_t(total));
    FieldRequest only = request;
    only.models = ModelSet::Only(model);
    const Outcome<> points = ComputeFields(only, stop, [&](std::int64_t index, const FieldPoint& point) {
        map.fields.push_back(point.Of(model));
        if (progress) progress(index + 1, total);
    });
    if (!points.IsFinished()) return points.Forward<FieldMap>();
    if (const Outcome<> centre = AddCentre(map, stop); !centre.IsFinished()) return centre.Forward<FieldMap>();
    return Outcome<FieldMap>::Finished(std::move(map));
}

}  // namespace trazemo::models

#pragma once
// One model's field over a grid of the R–Z plane (a PointSet with both
// coordinates swept), row by row: what the field map draws. A negative Ro is
// the point at T = 180° at the distance |Ro|, so one grid covers both sides
// of the axis.

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "models/coil.h"
#include "models/field.h"
#include "models/field_request.h"
#include "models/model.h"
#include "models/outcome.h"
#include "models/point_set.h"
#include "models/winding.h"

namespace trazemo::models {

// The largest grid the tools compute.
constexpr std::int64_t kMaxGridPoints = 4000000;

struct FieldMap {
    CoilSystem system;  // what is mapped (the typed winding: the system of its one solenoid)
    PointSet grid;
    Model model = Model::Sheet;
    std::vector<Field> fields;    // row by row: fields[row * Columns() + column]
    std::optional<Field> centre;  // the same model at Zo = Ro = 0, once the map is complete
    double helixStep = 0;         // rad, the helix sum's angle step
    // The typed winding the system was made from, when it was: words and
    // drawing only (the titles name "3420 vueltas/m, radio 8 cm", the picture
    // draws its turns); the field and its lines are the system's.
    std::optional<Winding> typedWinding = std::nullopt;

    const Field& At(int row, int column) const { return fields[std::size_t(row) * grid.Columns() + column]; }
    bool Complete() const { return static_cast<std::int64_t>(fields.size()) == grid.Count(); }
};

// The grid a system's map takes unless told: every coil with room around it
// (0.6 of the largest radius beyond the outermost winding on each side, and
// along the axis beyond the end coils), 121 columns across and rows about as
// far apart, at most 401.
PointSet SystemGrid(const CoilSystem& system);

// An empty map of the request: its system, points, first model (the
// helix, else the sheet), step and typed winding.
FieldMap MapOf(const FieldRequest& request, Model model);

// The model at the map's centre, which completes a map whose points came in
// another way (the command line collects them as it writes its CSV). Stopped
// or failed as ComputeFields, the map then without a centre.
Outcome<> AddCentre(FieldMap& map, const std::stop_token& stop = {});

// The map of `model` by the one pipeline (ComputeFields), complete with its
// centre. progress(done, total) is called on the calling thread after each
// point. A requested stop ends it at once: stopped. Failed as ComputeFields.
Outcome<FieldMap> ComputeFieldMap(const Winding& winding, const PointSet& grid, Model model,
                                  const std::stop_token& stop,
                                  const std::function<void(std::int64_t done, std::int64_t total)>& progress = nullptr);
// The same for any request's system, step and points (its models aside).
Outcome<FieldMap> ComputeFieldMap(const FieldRequest& request, Model model, const std::stop_token& stop,
                                  const std::function<void(std::int64_t done, std::int64_t total)>& progress = nullptr);

}  // namespace trazemo::models

#pragma once
// The one pipeline for points, lines and grids: every point of a request by
// every model asked for, computed on every core and handed over in order.

#include <cstdint>
#include <functional>
#include <stop_token>

#include "models/field.h"
#include "models/field_request.h"
#include "models/outcome.h"

namespace trazemo::models {

struct FieldPoint {
    PlanePoint at;
    Field helix, sheet, ideal;  // empty for a model not asked for
    std::int64_t helixSamples = 0;

    const Field& Of(Model model) const;
};

// Calls deliver(index, point) on the calling thread for every point of the
// request, in order, as soon as it and all points before it are done. A
// single point's helix sum runs on every core; the points of a line or a grid
// each on one. Finished once every point was delivered; a requested stop ends
// the run, also inside the sums in hand: stopped. Failed, before any point,
// with the HelixRefusal of a system whose helix is asked for, or with the
// SheetProblemOf a system whose sheet is asked for and cannot be built.
Outcome<> ComputeFields(const FieldRequest& request, const std::stop_token& stop,
                        const std::function<void(std::int64_t index, const FieldPoint& point)>& deliver);

// The same over any `count` points, the i-th at pointAt(i): a lab's measured
// points, in the file's order.
using PointAt = std::function<PlanePoint(std::int64_t index)>;
Outcome<> ComputeFieldsAt(const CoilSystem& system, double helixStep, ModelSet models, std::int64_t count,
                          const PointAt& pointAt, const std::stop_token& stop,
                          const std::function<void(std::int64_t index, const FieldPoint& point)>& deliver);

}  // namespace trazemo::models

#pragma once
// The models beside a lab's measured points: each model at every point of the
// table with the winding's current and the model's adjustment (where the
// winding's middle sits on the file's Zo axis, a constant field added), the
// measured value and its residual from the first model.

#include <cstdint>
#include <functional>
#include <stop_token>

#include <optional>

#include "models/coil.h"
#include "models/field.h"
#include "models/field_run.h"
#include "models/measurement_table.h"
#include "models/model.h"
#include "models/winding.h"

namespace trazemo::models {

// What is adjusted beside the winding's current to match a lab's points: the
// model is evaluated at Zo − offset (the probe's scale does not start at the
// winding's middle) and `background` is added to the measured quantity (the
// probe's zero and the Earth's field).
struct Adjustment {
    double offsetCm = 0;
    double backgroundMilliTesla = 0;
};

// The measured quantity's component of a field.
const Component& QuantityIn(const Field& field, MeasuredQuantity quantity);
Component& QuantityIn(Field& field, MeasuredQuantity quantity);

struct Comparison {
    CoilSystem system;  // at the given or fitted current (and geometry)
    ModelSet models;    // the first of them is compared with the points
    Adjustment adjustment;
    double helixStep = 0;  // rad, the helix sum's angle step
    // The typed winding the system was made from, when it was, its current
    // the given or fitted one: words only (the chart's subtitle).
    std::optional<Winding> typedWinding = std::nullopt;
};

// The comparison of the typed winding: the system of its one solenoid.
Comparison ComparisonOf(const Winding& winding, ModelSet models, const Adjustment& adjustment = {});

struct ComparedPoint {
    // The models' own field at the file's (Zo, Ro), evaluated at Zo − offset:
    // the background is not in it, so that every component and |B| are the
    // same field's (WithBackground adds it where the points are drawn).
    FieldPoint fields;
    const Measurement* measured = nullptr;  // the table's point
    // Measured minus the first model plus the background, in T as every
    // component; missing with the model's reason where the model has no value.
    Component residual;
};

// The point with the background added to the measured quantity's component
// of each model: what the points are compared with.
FieldPoint WithBackground(const FieldPoint& point, MeasuredQuantity quantity, double backgroundMilliTesla);

// The models with the comparison's current and adjustment at any points of
// the file's coordinates (the i-th at pointAt(i)), the background added to
// the measured quantity's component: the curves drawn beside the points.
// Finished, stopped or failed as ComputeFields.
Outcome<> AdjustedFields(const Comparison& comparison, MeasuredQuantity quantity, std::int64_t count,
                         const PointAt& pointAt,
                         const std::stop_token& stop,
                         const std::function<void(std::int64_t index, const FieldPoint& point)>& deliver);

// Calls deliver(index, point) for every point of the table in its order, as
// ComputeFields does: finished once every point was delivered, stopped or
// failed as ComputeFields.
Outcome<> CompareWithMeasurements(const MeasurementTable& table, const Comparison& comparison,
                                  const std::stop_token& stop,
                                  const std::function<void(std::int64_t index, const ComparedPoint& point)>& deliver);

}  // namespace trazemo::models

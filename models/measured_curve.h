#pragma once
// What the chart of a lab's measured points draws beside them, computed: the
// line the points lie along, the models along it with the comparison's
// current and adjustment, and the models at the points with the background.

#include <cstdint>
#include <stop_token>
#include <vector>

#include "models/field_run.h"
#include "models/measurement_compare.h"
#include "models/measurement_table.h"
#include "models/outcome.h"
#include "models/plane_point.h"

namespace trazemo::models {

// The line the points lie along: Zo unless every point has the same Zo and
// the Ro vary; the other coordinate fixed when every point shares it.
struct MeasuredLine {
    bool alongZo = true;
    double from = 0, to = 0;  // the varying coordinate's extent
    bool fixed = false;       // every point at the same other coordinate
    double fixedValue = 0;

    double Along(const PlanePoint& at) const { return alongZo ? at.zCm : at.rhoCm; }
};
MeasuredLine LineOf(const MeasurementTable& table);

// The models along the file's line with the comparison's current and
// adjustment, `count` points, when the points share the other coordinate;
// empty otherwise. Stopped or failed as AdjustedFields.
Outcome<std::vector<FieldPoint>> MeasuredCurve(const MeasurementTable& table, const Comparison& comparison, int count,
                                               const std::stop_token& stop = {});

// The models at the compared points with the background added to the measured
// quantity (WithBackground), as the curve has it, in the points' order.
std::vector<FieldPoint> FieldsWithBackground(const std::vector<ComparedPoint>& points, MeasuredQuantity quantity,
                                             const Adjustment& adjustment);

}  // namespace trazemo::models

#pragma once
// How uniform a coil system's field is along a line: the sheet's |B| at each
// point as its deviation from |B₀| at the system's centre (z = 0 on the
// axis), 100·(|B| − |B₀|)/|B₀| in %. A Helmholtz pair is flat about its
// middle to a fraction of a per cent; this says over how much of the line.

#include <vector>

#include "models/field_request.h"
#include "models/field_run.h"
#include "models/measured_curve.h"
#include "models/measurement_compare.h"

namespace trazemo::models {

struct Deviation {
    double alongCm = 0;  // the line's swept coordinate
    double percent = 0;
};

// At each of the line's points that has a sheet |B|; nothing when |B₀| is 0
// (an anti-Helmholtz pair) or has no value.
std::vector<Deviation> DeviationsAlong(const FieldRequest& line, const std::vector<FieldPoint>& points);

// Along a measured profile's curve (MeasuredCurve), at the file's places: the
// compared system's middle stands at the comparison's offset.
std::vector<Deviation> DeviationsAlong(const MeasuredLine& line, const Comparison& comparison,
                                       const std::vector<FieldPoint>& curve);

}  // namespace trazemo::models

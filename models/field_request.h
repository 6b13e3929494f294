#pragma once
// What a computation of the field is asked for: a coaxial coil system (the
// typed winding is the system of its one solenoid, SystemOf), the helix's
// angle step, the points and the models. The command line, the explorer and
// the benchmarks all ask through this record.

#include <optional>

#include "models/coil.h"
#include "models/model.h"
#include "models/point_set.h"
#include "models/winding.h"

namespace trazemo::models {

struct FieldRequest {
    // Zo and Ro are the system's z and ρ in cm (Ro < 0: the point at
    // T = 180°, where Br still points outward). The system must pass
    // HelixRefusalOf when the helix is asked for.
    CoilSystem system;
    PointSet points;
    ModelSet models;
    double helixStep = 0;  // rad, the angle step of each solenoid's helix sum (the helix's option)
    // The typed winding the system was made from, when it was: words only (a
    // chart's subtitle names "3420 vueltas/m, radio 8 cm"); the field is the
    // system's.
    std::optional<Winding> typedWinding = std::nullopt;
};

// The request for the typed winding: the system of its one solenoid, its step
// the helix's, the winding kept for the words.
FieldRequest RequestOf(const Winding& winding, const PointSet& points, ModelSet models);

}  // namespace trazemo::models

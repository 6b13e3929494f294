#pragma once
// What a computation of the field is asked for: the winding or a coaxial coil
// system, the points and the models. The command line, the explorer and the
// benchmarks all ask through this record.

#include <optional>

#include "models/coil.h"
#include "models/model.h"
#include "models/point_set.h"
#include "models/winding.h"

namespace trazemo::models {

struct FieldRequest {
    Winding winding;
    PointSet points;
    ModelSet models;
    // A coil system instead of the winding, whose step alone then counts (the
    // helix's angle step). Zo and Ro are the system's z and ρ in cm (Ro < 0:
    // the point at T = 180°, where Br still points outward). The system must
    // pass HelixRefusalOf when the helix is asked for.
    std::optional<CoilSystem> system = std::nullopt;
};

}  // namespace trazemo::models

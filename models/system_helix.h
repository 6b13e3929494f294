#pragma once
// The helix model of a coil system: the calculator's sum over each
// solenoid's helical wire, the solenoids' fields summed. A loop or a thick
// coil has no helix to sum: a system holding one is refused for the model.

#include <optional>
#include <string>

#include "models/coil.h"
#include "models/model_field.h"

namespace trazemo::models {

// The first coil the helix cannot sum (numbered from 1) and its kind, or
// nothing when every coil is a solenoid.
struct HelixRefusal {
    int coil = 0;
    CoilKind kind = CoilKind::Loop;
};
std::optional<HelixRefusal> HelixRefusalOf(const CoilSystem& system);
// "the helix model sums solenoids only: coil 2 is a thick coil".
std::string HelixRefusalText(const HelixRefusal& refusal, Language language);
inline std::string FailureText(const HelixRefusal& refusal, Language language, char) {
    return HelixRefusalText(refusal, language);
}

// The winding the calculator would sum for a solenoid coil, at its own
// middle: N/l turns per metre, the sizes in cm, the coil's current.
Winding WindingOfSolenoid(const Coil& coil, double step);

// The sum of every solenoid's helix at (Zo, Ro) in cm on the system's axis
// (Ro < 0: the point at T = 180°), with `step` the angle step of each sum.
// The first coil whose sum has a fault gives the point's reason. Failed with
// the HelixRefusal when the system holds a coil that is not a solenoid;
// stopped as HelixAt.
Outcome<HelixPoint> SystemHelixAt(const CoilSystem& system, double step, double zoCm, double roCm,
                         const SumControl& control = {});

}  // namespace trazemo::models

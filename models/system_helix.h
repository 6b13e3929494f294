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
// middle: its turns per metre, the sizes in cm, the coil's current (what the
// map draws its wires from).
Winding WindingOfSolenoid(const Coil& coil, double step);

// The sum's inputs for a solenoid and a point, as Calcular makes them from
// the winding's fields: the coil's sizes and turns per metre as they are, the
// point at (0, ρ, z − centre + l/2) in the solenoid's frame (ρ and z by
// Metres, z from its middle in extended precision) and the expected count.
// For the winding's solenoid (SolenoidOf) these are the calculator's inputs
// to the last bit.
HelixSumInputs HelixInputsOf(const Coil& solenoid, double step, const PlanePoint& at);

// Whether the sum of the solenoid takes a count of samples that fits the
// calculator's 32-bit counter, which the tools refuse beyond.
bool HelixSumFits(const Coil& solenoid, double step);

// The helix sum of one solenoid as Calcular computes it, as the physical
// field; a fault puts its reason in bt and leaves the rest empty. Stopped
// when the control's stop is requested, before or during the sum.
Outcome<HelixPoint> SolenoidHelixAt(const Coil& solenoid, double step, const PlanePoint& at,
                                    const SumControl& control = {});

// The sum of every solenoid's helix at the point (ρ < 0: the point at
// T = 180°), with `step` the angle step of each sum; one solenoid's is its
// own sum (SolenoidHelixAt, the winding's HelixAt). The first coil whose
// sum has a fault gives the point's reason. Failed with the HelixRefusal when
// the system holds a coil that is not a solenoid; stopped as SolenoidHelixAt.
Outcome<HelixPoint> SystemHelixAt(const CoilSystem& system, double step, const PlanePoint& at,
                                  const SumControl& control = {});

}  // namespace trazemo::models

#pragma once
// From the numbers as typed (cm, A, rad) to the inputs of the field sum, and
// from its results to the texts shown in mT: the window and the profile tool
// share these, so that both show the same numbers for the same point.

#include <cstdint>
#include <string>

#include "compute/helix_field.h"

namespace trazemo {

// The winding's pitch (m) for n turns per metre; n = 0 raises the
// division-by-zero error.
double Pitch(double turnsPerMetre);

// A length typed in cm, in metres as stored: the quotient by 100, to double.
double Metres(double centimetres);

// The point's axial coordinate in the winding's frame (m from its lower end),
// for Zo typed in cm from the winding's middle and the winding's length L (m).
double AxialFromLowerEnd(double zoCentimetres, double L);

// The expected number of samples, 2·pi·n·L/dTheta with pi as 3.141592654,
// rounded and cut to 32 bits as the progress bar takes it. A zero pitch or step
// raises the division-by-zero error.
std::int32_t ExpectedSampleCount(double L, double p, double dTheta);
// The same count before the cut: how many samples the sum takes.
double SampleCount(double L, double p, double dTheta);

// The sum's inputs for a winding and a point as typed (turns per metre, cm, A,
// cm, cm, rad), as Calcular makes them: the point at (0, Ro, Zo + L/2) in the
// winding's frame, and the expected sample count.
HelixSumInputs HelixSumInputsAsTyped(double turns, double radiusCm, double lengthCm, double current, double roCm,
                                     double zoCm, double dTheta);

// The sum's field in the usual cylindrical components at its point (0, Ro):
// (ρ̂, φ̂, ẑ) right-handed, φ growing counter-clockwise seen from +z. On +y
// (Ro >= 0, T = 0) ρ̂ = +ŷ and φ̂ = −x̂; on −y (Ro < 0, the point at T = 180°)
// ρ̂ = −ŷ and φ̂ = +x̂. Tesla.
struct CylindricalField {
    double bt = 0, br = 0, bz = 0, b = 0;
};
CylindricalField CylindricalComponents(const HelixFieldResult& field, double roCm);

// A field component in tesla as shown: in mT with exactly three decimals.
std::string MilliteslaText(double tesla, char separator);

}  // namespace trazemo

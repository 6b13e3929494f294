#pragma once
// The field sum's inputs as the tests build them: from the window's fields as
// the calculate command converts them, and the axial helix whose samples lie
// at known points, for the fault cases.

#include <cmath>
#include <cstdint>

#include "compute/field_inputs.h"
#include "compute/helix_field.h"

namespace trazemo::helix_inputs {

using X = long double;

constexpr X kTwoPi = 6.283185308L;  // 2*pi as the program writes it

using Inputs = trazemo::HelixSumInputs;

// The integration's inputs as the calculate command makes them from the
// window's fields: lengths typed in cm, the point at T = 0 (x0 = 0, y0 = Ro)
// and Zo measured from the solenoid's middle.
inline Inputs FromWindow(double turns, double radiusCm, double lengthCm, double current, double roCm,
                         double zoCm, double dTheta) {
    Inputs in{};
    in.n = turns;
    in.L = trazemo::Metres(lengthCm);
    in.a = trazemo::Metres(radiusCm);
    in.I = current;
    in.x0 = 0;
    in.y0 = trazemo::Metres(roCm);
    in.z0 = trazemo::AxialFromLowerEnd(zoCm, in.L);
    in.dTheta = dTheta;
    in.N = trazemo::ExpectedSampleCount(in.L, trazemo::Pitch(in.n), in.dTheta);
    return in;
}

// The window's default solenoid, point and step.
inline Inputs Defaults(double roCm = 0, double zoCm = 0) {
    return FromWindow(3420, 8, 60, 1.67, roCm, zoCm, 0.01);
}

// 50 turns/m, radius 10 cm, length 10 cm, 10 A, a step of 1 rad: coarse
// enough for the sampling rule to show in the displayed decimals.
inline Inputs Coarse(double roCm = 0, double zoCm = 5) { return FromWindow(50, 10, 10, 10, roCm, zoCm, 1); }

inline Inputs With(Inputs in, void (*change)(Inputs&)) {
    change(in);
    return in;
}

// The helix with n = 1 (p = 1) and a = 0: its samples lie on the axis at
// z = theta / 2pi. The z of its k-th sample, computed as the summation does.
inline double AxisSampleZ(double dTheta, int k) {
    double theta = 0;
    for (int i = 0; i < k; ++i) theta = static_cast<double>(X(theta) + X(dTheta));
    return static_cast<double>(X(1) * X(theta) / kTwoPi);
}

// A point on the k-th sample of the axial helix; L lets the sum go on well past
// it, so that a missing fault shows as a result rather than a hang.
inline Inputs OnAxisSample(double dTheta, int k, std::int32_t N) {
    const double z = AxisSampleZ(dTheta, k);
    return Inputs{.n = 1, .L = 2 * z, .a = 0, .I = 1, .x0 = 0, .y0 = 0, .z0 = z, .dTheta = dTheta, .N = N};
}

}  // namespace trazemo::helix_inputs

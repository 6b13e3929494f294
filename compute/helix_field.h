#pragma once
// The Biot-Savart sum along a helical winding.

#include <cstdint>
#include <functional>

namespace trazemo {

// What one sum needs, SI units: the winding, the point in the winding's frame
// (the winding covers 0 <= z <= L about the z axis), the angle step and the
// expected number of samples that paces the progress steps.
struct HelixSumInputs {
    double n = 0;   // turns per metre
    double L = 0;   // length, m
    double a = 0;   // radius, m
    double I = 0;   // current, A
    double x0 = 0, y0 = 0, z0 = 0;  // the point, m
    double dTheta = 0;  // angle step, rad
    std::int32_t N = 0;  // expected samples
};

struct HelixFieldResult {
    double Bx = 0;  // tesla
    double By = 0;
    double Bz = 0;
    double B = 0;   // magnitude
    std::int64_t samples = 0;  // how many samples were summed
};

// The field at (x0, y0, z0) of a helix of radius a with n turns per metre
// covering 0 <= z <= L, carrying the current I, summed with the angle step
// dTheta. The first sample is at dTheta; the first sample beyond L is still
// summed. `step` is called every N div 10 samples (never when that is 0 or
// negative), on the calling thread. Arithmetic follows extended.h: a fault
// raises FloatingPointError at the sample where it happens, after the steps
// already made.
//
// This is the fast sum (fast_helix_field.h): it shows the same sample count,
// the same steps, the same faults and the same three-decimal texts of By, Bz
// and B in mT as IntegrateHelixFieldReference, and hands over to it whenever it
// cannot be sure of that. Its Bx, By, Bz and B may differ from the reference's
// in the last bits.
HelixFieldResult IntegrateHelixField(const HelixSumInputs& inputs, const std::function<void()>& step);

// The same sum written literally, one sample after the other: every formula
// in extended precision, every named value stored to double. Slow; the
// definition that the fast sum is held to.
HelixFieldResult IntegrateHelixFieldReference(const HelixSumInputs& inputs, const std::function<void()>& step);

}  // namespace trazemo

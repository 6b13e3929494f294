#pragma once
// The Biot-Savart sum along a helical winding.

#include <cstdint>
#include <functional>

namespace trazemo {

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
HelixFieldResult IntegrateHelixField(double n, double L, double a, double I, double x0, double y0,
                                     double z0, double dTheta, std::int32_t N,
                                     const std::function<void()>& step);

// The same sum written literally, one sample after the other: every formula
// in extended precision, every named value stored to double. Slow; the
// definition that the fast sum is held to.
HelixFieldResult IntegrateHelixFieldReference(double n, double L, double a, double I, double x0, double y0,
                                              double z0, double dTheta, std::int32_t N,
                                              const std::function<void()>& step);

}  // namespace trazemo

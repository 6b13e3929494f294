#pragma once
// Nagaoka's coefficient K across the shapes around a winding's, with the
// relative errors of the approximations that the inductance table sets beside
// it (sheet_coefficient.h): what the chart of K draws.

#include <array>
#include <vector>

namespace trazemo::models {

// In the order of NagaokaSample::errorPct.
enum class KApproximation { Lundin, Wheeler, LongSolenoid };
inline constexpr KApproximation kKApproximations[] = {KApproximation::Lundin, KApproximation::Wheeler,
                                                      KApproximation::LongSolenoid};

// The approximation's K at the shape 2a/l (the long solenoid's is 1).
double ApproximateCoefficient(KApproximation approximation, double diameterOverLength);

struct NagaokaSample {
    double shape = 0;  // 2a/l
    double k = 0;
    std::array<double, std::size(kKApproximations)> errorPct{};  // |approximation / K − 1|·100
};

struct NagaokaCurve {
    double shape = 0, k = 0;  // the winding's
    // The shapes sampled: four decades on each side of a square coil and two
    // beyond the winding's, in whole decades, within the double range; 40
    // samples a decade, evenly on a logarithmic scale from `from` to `to`.
    double from = 0, to = 0;
    double kAtTo = 0;
    std::vector<NagaokaSample> samples;
};

// `diameterOverLength` is the winding's 2a/l, above 0.
NagaokaCurve NagaokaCurveAround(double diameterOverLength);

// The power of ten at or below, and at or above, a value above 0.
double DecadeBelow(double value);
double DecadeAbove(double value);

}  // namespace trazemo::models

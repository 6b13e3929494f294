#include "compute/field_error_bound.h"

#include <algorithm>
#include <cmath>

#include "compute/helix_constants.h"

namespace trazemo {

namespace {

constexpr Extended kUnit = 0x1p-53L;               // u, half an ulp of 1 in double
constexpr Extended kFastTrigError = 16 * kUnit;    // SLEEF's 1-ulp values through one angle addition
constexpr Extended kReferenceTrigError = 0x1p-60L; // cosl and sinl
constexpr Extended kUnderflowPerPosition = 0x1p-1000L;
constexpr Extended kUnderflowPerSample = 0x1p-660L;
constexpr Extended kSlack = 1 + 0x1p-16L;          // F
constexpr Extended kNearestFactor = 0x1p20L;        // r >= 2^20 eR, so eta <= 2^-20
constexpr Extended kLargestMagnitude = 0x1p1000L;   // far below the double range
constexpr Extended kFastOmega = 8 * kUnit;       // square sum, root, product, quotient
constexpr Extended kReferenceOmega = 4 * kUnit;  // r stored to double, then cubed

// gamma(m) = m v / (1 - m v)
Extended Gamma(std::int64_t m, Extended v) {
    const Extended mv = static_cast<Extended>(m) * v;
    return mv / (1 - mv);
}

// sum|d| over the samples summed into `sums`, bounded as in the header.
Extended MagnitudeBound(const FieldErrorModel& model, const FieldPartialSums& sums) {
    return kSlack * model.elementLength * sums.inverseSquares + model.perInverseCube * sums.inverseCubes +
           model.perInverseSquare * sums.inverseSquares;
}

}  // namespace

FieldErrorModel MakeFieldErrorModel(double a, double x0, double y0, double z0, double p, double dTheta,
                                    double topHeight) {
    const Extended absA = std::fabs(Extended(a));
    const Extended Rm = (std::fabs(Extended(x0)) + absA) + (std::fabs(Extended(y0)) + absA) +
                        (std::fabs(Extended(z0)) + std::fabs(Extended(topHeight)));

    const Extended eRFast = 2 * absA * kFastTrigError + 12 * kUnit * Rm + kUnderflowPerPosition;
    const Extended eRReference = 2 * absA * kReferenceTrigError + 6 * kUnit * Rm + kUnderflowPerPosition;
    const Extended RmPrime = Rm + eRFast + eRReference;

    const Extended aStep = std::fabs(absA * dTheta);
    const Extended pitchStep = std::fabs(Extended(p) * dTheta / kTwoPi);
    const Extended Lambda = 2 * std::max(aStep, pitchStep) * (1 + 4 * kUnit);
    const Extended eNFast = Lambda * ((kFastTrigError + 6 * kUnit) * RmPrime + eRFast);
    const Extended eNReference = Lambda * ((kReferenceTrigError + 6 * kUnit) * RmPrime + eRReference);

    FieldErrorModel model;
    model.elementLength = std::sqrt(aStep * aStep + pitchStep * pitchStep) * (1 + 4 * kUnit);
    const Extended l = model.elementLength;
    model.perInverseCube = kSlack * (eNFast + eNReference + 3.01L * l * (eRFast + eRReference));
    model.perInverseSquare = kSlack * 1.01L * l * (kFastOmega + kReferenceOmega + 2 * kUnit);
    model.nearestTrusted = static_cast<double>(kNearestFactor * (eRFast + eRReference) * (1 + 4 * kUnit));
    return model;
}

bool BlockTrusted(const FieldErrorModel& model, const FieldPartialSums& block, const FieldPartialSums& before) {
    const double values[] = {block.Sx, block.Sy, block.Sz, block.inverseCubes, block.inverseSquares};
    for (const double value : values)
        if (!std::isfinite(value)) return false;
    if (!(block.nearest >= model.nearestTrusted)) return false;

    FieldPartialSums upToHere = before;
    upToHere.inverseCubes += block.inverseCubes;
    upToHere.inverseSquares += block.inverseSquares;
    return 2 * MagnitudeBound(model, upToHere) < kLargestMagnitude;
}

Extended SumErrorBound(const FieldErrorModel& model, const FieldPartialSums& total, std::int64_t samples) {
    const Extended growth = 1 + 2 * static_cast<Extended>(samples + 1) * kUnit;  // G
    const Extended perSample =
        model.perInverseCube * total.inverseCubes + model.perInverseSquare * total.inverseSquares;
    const Extended summation =
        Gamma(samples - 1, kUnit) + Gamma(samples - 1, kUnit * (1 + 0x1p-10L));
    return 1.001L * growth * (perSample + summation * MagnitudeBound(model, total)) +
           static_cast<Extended>(samples) * kUnderflowPerSample;
}

}  // namespace trazemo

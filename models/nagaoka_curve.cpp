#include "models/nagaoka_curve.h"

#include <algorithm>
#include <cmath>

#include "models/sheet_coefficient.h"

namespace trazemo::models {

namespace {

constexpr int kPointsPerDecade = 40;

}  // namespace

double ApproximateCoefficient(KApproximation approximation, double diameterOverLength) {
    switch (approximation) {
    case KApproximation::Lundin: return LundinCoefficient(diameterOverLength);
    case KApproximation::Wheeler: return WheelerCoefficient(diameterOverLength);
    case KApproximation::LongSolenoid: break;
    }
    return 1;
}

double DecadeBelow(double value) { return std::pow(10.0, std::floor(std::log10(value))); }
double DecadeAbove(double value) { return std::pow(10.0, std::ceil(std::log10(value))); }

NagaokaCurve NagaokaCurveAround(double shape) {
    NagaokaCurve curve;
    curve.shape = shape;
    curve.k = NagaokaCoefficient(shape);
    curve.from = std::max(1e-300, std::min(1e-2, DecadeBelow(shape / 10)));
    curve.to = std::min(1e300, std::max(1e2, DecadeAbove(shape * 10)));
    curve.kAtTo = NagaokaCoefficient(curve.to);
    const int count = int(std::lround(std::log10(curve.to / curve.from) * kPointsPerDecade));
    curve.samples.reserve(std::size_t(count) + 1);
    for (int i = 0; i <= count; ++i) {
        NagaokaSample sample;
        sample.shape = curve.from * std::pow(curve.to / curve.from, double(i) / count);
        sample.k = NagaokaCoefficient(sample.shape);
        for (std::size_t j = 0; j < std::size(kKApproximations); ++j)
            sample.errorPct[j] = std::fabs(ApproximateCoefficient(kKApproximations[j], sample.shape) / sample.k - 1) * 100;
        curve.samples.push_back(sample);
    }
    return curve;
}

}  // namespace trazemo::models

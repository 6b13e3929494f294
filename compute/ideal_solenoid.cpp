#include "compute/ideal_solenoid.h"

#include <cmath>

#include "compute/helix_constants.h"

namespace trazemo {

double IdealAxialField(double n, double I, double L, double a, double z) {
    const long double toUpper = 0.5L * L - z, toLower = 0.5L * L + z;
    // An end seen from a point on it, with a = 0, contributes nothing.
    auto endTerm = [a](long double d) {
        const long double r = std::sqrt(d * d + (long double)a * a);
        return r == 0 ? 0.0L : d / r;
    };
    return double(kMu0 * n * I / 2 * (endTerm(toUpper) + endTerm(toLower)));
}

double InfiniteSolenoidField(double n, double I) { return double(kMu0 * n * I); }

}  // namespace trazemo

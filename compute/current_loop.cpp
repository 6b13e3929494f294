#include "compute/current_loop.h"

#include <cmath>

#include "compute/bulirsch_cel.h"
#include "compute/helix_constants.h"

// The permeability is the program's kMu0, as for the sheet and the helix.

namespace trazemo {

namespace {

using X = long double;

constexpr X kExactPi = 3.141592653589793238462643383279502884L;

}  // namespace

LoopValues CurrentLoopField(long double a, long double rho, long double z) {
    const X near2 = (a - rho) * (a - rho) + z * z, far2 = (a + rho) * (a + rho) + z * z;
    const X far = std::sqrt(far2), kc = std::sqrt(near2 / far2);
    const auto cel = BulirschCelPair(kc, CelArguments{1, 1 / near2, -1 / far2},
                                     CelArguments{1, (a - rho) / near2, (a + rho) / far2});
    const X scale = kMu0 * a / (kExactPi * far);
    return LoopValues{scale * z * cel[0], scale * cel[1]};
}

long double CurrentLoopPsi(long double a, long double rho, long double z) {
    const X near = std::sqrt((a - rho) * (a - rho) + z * z), far = std::sqrt((a + rho) * (a + rho) + z * z);
    const X sum = near + far;
    const X lambda = 4 * a * rho / (sum * sum);  // (r₂ − r₁)/(r₂ + r₁) without the difference
    const X lambdaC = 2 * std::sqrt(near * far) / sum;
    if (lambda == 0) return 0;
    return kMu0 / (2 * kExactPi) * sum * lambda * lambda * BulirschCel(lambdaC, 1, 0, 1);
}

long double LoopAxialField(long double a, long double z) {
    const X r2 = a * a + z * z;
    return kMu0 * a * a / (2 * r2 * std::sqrt(r2));
}

}  // namespace trazemo

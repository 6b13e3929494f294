#include "compute/helix_field.h"

#include <cmath>

#include "compute/extended.h"
#include "compute/fast_helix_field.h"
#include "compute/helix_constants.h"

namespace trazemo {

// The reference form of the sum: one formula a line, each evaluated in extended
// precision and stored to double, in the order the sum is defined.
HelixFieldResult IntegrateHelixFieldReference(const HelixSumInputs& inputs, const std::function<void()>& step) {
    const auto& [n, L, a, I, x0, y0, z0, dTheta, N] = inputs;
    const Extended ea = a, edTheta = dTheta;
    const double p = StoreDouble(Quotient(1, n));

    double theta = 0, z = 0;
    double Sx = 0, Sy = 0, Sz = 0;
    std::int32_t counter = 0;
    const std::int32_t stepEvery = N / 10;
    std::int64_t samples = 0;

    while (z >= 0 && z <= L) {
        theta = StoreDouble(Extended(theta) + edTheta);
        const Extended cosTheta = std::cos(Extended(theta));
        const Extended sinTheta = std::sin(Extended(theta));
        const double xw = StoreDouble(ea * cosTheta);
        const double yw = StoreDouble(ea * sinTheta);
        z = StoreDouble(Quotient(Extended(p) * theta, kTwoPi));

        const Extended dx = Extended(x0) - xw, dy = Extended(y0) - yw, dz = Extended(z0) - z;
        const double r = StoreDouble(SquareRoot(dx * dx + dy * dy + dz * dz));
        const Extended r3 = Extended(r) * r * r;

        const double dBx =
            StoreDouble(Quotient(ea * cosTheta * edTheta * dz - Quotient(Extended(p) * edTheta * dy, kTwoPi), r3));
        const double dBy =
            StoreDouble(Quotient(ea * sinTheta * edTheta * dz + Quotient(Extended(p) * edTheta * dx, kTwoPi), r3));
        const double dBz = StoreDouble(Quotient(-ea * sinTheta * edTheta * dy - ea * cosTheta * edTheta * dx, r3));

        Sx = StoreDouble(Extended(Sx) + dBx);
        Sy = StoreDouble(Extended(Sy) + dBy);
        Sz = StoreDouble(Extended(Sz) + dBz);
        ++samples;

        // The counter wraps like a 32-bit register when N div 10 is never reached.
        counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
        if (counter == stepEvery) {
            if (step) step();
            counter = 0;
        }
    }

    const Extended K = kMu0 * I;
    HelixFieldResult result;
    result.Bx = StoreDouble(K * Sx / kFourPi);
    result.By = StoreDouble(K * Sy / kFourPi);
    result.Bz = StoreDouble(K * Sz / kFourPi);
    result.B = StoreDouble(SquareRoot(Extended(result.Bx) * result.Bx + Extended(result.By) * result.By +
                                      Extended(result.Bz) * result.Bz));
    result.samples = samples;
    return result;
}

// The window's sum is the fast one, which shows what the reference would.
HelixFieldResult IntegrateHelixField(const HelixSumInputs& inputs, const std::function<void()>& step) {
    return IntegrateHelixFieldFast(inputs, step, FastSumOptions{});
}

}  // namespace trazemo

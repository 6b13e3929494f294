#include "bench/double_loop.h"

#include <cmath>

namespace trazemo::bench {

namespace {
constexpr double kTwoPi = 6.283185308;
constexpr double kMu0 = 1.2566370616e-6;
constexpr double kFourPi = 12.566370616;
}  // namespace

HelixFieldResult IntegrateHelixFieldDouble(const HelixSumInputs& inputs, const std::function<void()>& step) {
    const auto& [n, L, a, I, x0, y0, z0, dTheta, N] = inputs;
    const double p = 1 / n;
    double theta = 0, z = 0;
    double Sx = 0, Sy = 0, Sz = 0;
    std::int32_t counter = 0;
    const std::int32_t stepEvery = N / 10;
    std::int64_t samples = 0;

    while (z >= 0 && z <= L) {
        theta = theta + dTheta;
        const double cosTheta = std::cos(theta), sinTheta = std::sin(theta);
        const double xw = a * cosTheta, yw = a * sinTheta;
        z = p * theta / kTwoPi;

        const double dx = x0 - xw, dy = y0 - yw, dz = z0 - z;
        const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double r3 = r * r * r;

        Sx += (a * cosTheta * dTheta * dz - p * dTheta * dy / kTwoPi) / r3;
        Sy += (a * sinTheta * dTheta * dz + p * dTheta * dx / kTwoPi) / r3;
        Sz += (-a * sinTheta * dTheta * dy - a * cosTheta * dTheta * dx) / r3;
        ++samples;

        counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
        if (counter == stepEvery) {
            if (step) step();
            counter = 0;
        }
    }

    const double K = kMu0 * I;
    HelixFieldResult result;
    result.Bx = K * Sx / kFourPi;
    result.By = K * Sy / kFourPi;
    result.Bz = K * Sz / kFourPi;
    result.B = std::sqrt(result.Bx * result.Bx + result.By * result.By + result.Bz * result.Bz);
    result.samples = samples;
    return result;
}

}  // namespace trazemo::bench

#include "compute/settled_display.h"

#include <cmath>
#include <limits>
#include <utility>

#include "compute/field_inputs.h"
#include "compute/helix_constants.h"

namespace trazemo {

namespace {

// The reference's B component from its sum, or nothing where it overflows.
std::optional<double> Component(Extended K, double sum) {
    const double value = static_cast<double>(K * sum / kFourPi);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// The reference's |B| from its components, or nothing where it overflows.
std::optional<double> Magnitude(double Bx, double By, double Bz) {
    const double value =
        static_cast<double>(std::sqrt(Extended(Bx) * Bx + Extended(By) * By + Extended(Bz) * Bz));
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// The doubles that can lie within bound of sum, widened by an ulp each side
// against the rounding of the ends.
std::pair<double, double> SumRange(double sum, Extended bound) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return {std::nextafter(static_cast<double>(sum - bound), -kInfinity),
            std::nextafter(static_cast<double>(sum + bound), kInfinity)};
}

}  // namespace

std::optional<HelixFieldResult> SettledDisplay(double I, const std::array<double, 3>& sums, Extended bound,
                                               FieldRange* range) {
    const Extended K = kMu0 * I;
    std::array<double, 3> low{}, high{}, smallest{}, largest{}, middle{};
    for (int i = 0; i < 3; ++i) {
        const auto [lowSum, highSum] = SumRange(sums[i], bound);
        const std::optional<double> a = Component(K, lowSum), b = Component(K, highSum);
        const std::optional<double> m = Component(K, sums[i]);
        if (!a || !b || !m) return std::nullopt;
        low[i] = std::fmin(*a, *b);  // K < 0 reverses the order
        high[i] = std::fmax(*a, *b);
        middle[i] = *m;
        const bool straddlesZero = low[i] <= 0 && high[i] >= 0;
        smallest[i] = straddlesZero ? 0 : std::fmin(std::fabs(low[i]), std::fabs(high[i]));
        largest[i] = std::fmax(std::fabs(low[i]), std::fabs(high[i]));
    }
    if (range) *range = {low, high};

    const std::optional<double> leastB = Magnitude(smallest[0], smallest[1], smallest[2]);
    const std::optional<double> mostB = Magnitude(largest[0], largest[1], largest[2]);
    const std::optional<double> B = Magnitude(middle[0], middle[1], middle[2]);
    if (!leastB || !mostB || !B) return std::nullopt;

    // By and Bz (indices 1 and 2) and |B| are shown; Bx only enters |B|.
    // The separator does not decide whether two texts are the same.
    auto sameText = [](double x, double y) { return MilliteslaText(x, '.') == MilliteslaText(y, '.'); };
    if (!sameText(low[1], high[1]) || !sameText(low[2], high[2]) || !sameText(*leastB, *mostB)) return std::nullopt;

    HelixFieldResult result;
    result.Bx = middle[0];
    result.By = middle[1];
    result.Bz = middle[2];
    result.B = *B;
    return result;
}

}  // namespace trazemo

#include "models/system_spacing.h"

#include <algorithm>
#include <cmath>

namespace trazemo::models {

namespace {

struct Extent {
    double low = 0, high = 0;
    double Middle() const { return low / 2 + high / 2; }
};

Extent ExtentOf(const CoilSystem& system) {
    const auto [low, high] = std::minmax_element(system.coils.begin(), system.coils.end(),
                                                 [](const Coil& a, const Coil& b) { return a.centre < b.centre; });
    return {low->centre, high->centre};
}

}  // namespace

std::optional<double> SpacingOf(const CoilSystem& system) {
    const std::size_t count = system.coils.size();
    if (count != 2 && count != 3) return std::nullopt;
    const Extent extent = ExtentOf(system);
    const double spacing = extent.high - extent.low;
    if (!(spacing > 0) || !std::isfinite(spacing)) return std::nullopt;
    if (count == 3) {
        // The preset puts its side coils at z ± spacing/2: the middle coil is
        // halfway to the rounding of those two sums.
        const auto inside = std::find_if(system.coils.begin(), system.coils.end(), [&](const Coil& coil) {
            return coil.centre != extent.low && coil.centre != extent.high;
        });
        const double tolerance = 1e-12 * (std::fabs(extent.low) + std::fabs(extent.high));
        if (inside == system.coils.end() || std::fabs(inside->centre - extent.Middle()) > tolerance)
            return std::nullopt;
    }
    return spacing;
}

CoilSystem Spaced(CoilSystem system, double spacing) {
    const Extent extent = ExtentOf(system);
    const double middle = extent.Middle(), scale = spacing / (extent.high - extent.low);
    for (Coil& coil : system.coils) coil.centre = middle + (coil.centre - middle) * scale;
    return system;
}

}  // namespace trazemo::models

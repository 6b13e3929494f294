#include "ui/marker_geometry.h"

namespace trazemo {

namespace {
// Pixel arithmetic is 32-bit: a sum keeps the low 32 bits of its terms, and
// wraps rather than overflows.
std::int32_t Sum32(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    const std::uint64_t sum = static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b) +
                              static_cast<std::uint64_t>(c) + static_cast<std::uint64_t>(d);
    return Low32(static_cast<std::int64_t>(sum));
}
}  // namespace

double PixelsPerMetre(double pixels, double metres) {
    return StoreDouble(Quotient(pixels, 2 * Extended(metres)));
}

std::int32_t MarkerLeft(double W, double y0, double sr, int imageLeft, int shapeWidth) {
    return Sum32(Round(0.2L * y0 * sr + Extended(W) / 2), imageLeft, -Round(Extended(shapeWidth) / 2), 0);
}

std::int32_t MarkerTop(double H, Extended z, double sz, int offset, int imageTop, int shapeHeight) {
    return Sum32(offset, Round(3 * Extended(H) / 4 - z * 0.94L * sz), imageTop, -Round(Extended(shapeHeight) / 2));
}

}  // namespace trazemo

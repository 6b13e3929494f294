#include "ui/toolkit/raster.h"

#include <algorithm>
#include <cstdlib>

namespace trazemo::toolkit {

namespace {

// The first and one-past-last step i in [0, steps) at which start + direction*i
// lies in [0, limit).
struct StepRange {
    long long first, last;
};

StepRange StepsInside(long long start, int direction, long long steps, int limit) {
    if (direction == 0) return (start >= 0 && start < limit) ? StepRange{0, steps} : StepRange{0, 0};
    long long first = direction > 0 ? -start : start - (limit - 1);
    long long last = (direction > 0 ? limit - start : start + 1);
    return {std::clamp(first, 0LL, steps), std::clamp(last, 0LL, steps)};
}

}  // namespace

void RasterLine(int x1, int y1, int x2, int y2, RasterSize size, const PixelVisitor& visit) {
    const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    // Pixel i sits at i/steps of the way; the minor coordinate is rounded with
    // exact integer arithmetic, a half going back toward the first point.
    auto along = [steps](long long start, long long delta, long long i) {
        const __int128 scaled = static_cast<__int128>(delta) * i;  // exact: |delta|, i < 2^33
        const __int128 magnitude = scaled < 0 ? -scaled : scaled;
        long long offset = static_cast<long long>(magnitude / steps);
        if (2 * (magnitude % steps) > steps) ++offset;
        return start + (scaled < 0 ? -offset : offset);
    };
    // Only the steps whose major coordinate is on the raster need a look.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long majorDelta = xMajor ? dx : dy;
    const StepRange range = StepsInside(xMajor ? x1 : y1, majorDelta > 0 ? 1 : (majorDelta < 0 ? -1 : 0), steps,
                                        xMajor ? size.width : size.height);
    for (long long i = range.first; i < range.last; ++i) {
        const long long x = along(x1, dx, i), y = along(y1, dy, i);
        if (x >= 0 && x < size.width && y >= 0 && y < size.height) visit(static_cast<int>(x), static_cast<int>(y));
    }
}

namespace {

// Whether the centre of pixel (x, y) lies in the ellipse inscribed in the
// rectangle [left, left + width) x [top, top + height). In units of half a
// pixel every quantity is an integer, so the test is exact.
struct InscribedEllipse {
    long long left, top, width, height;

    bool Contains(long long x, long long y) const {
        if (x < left || x >= left + width || y < top || y >= top + height) return false;
        // Twice the offsets of the pixel's centre from the ellipse's centre.
        const long long u = std::llabs(2 * (x - left) + 1 - width);   // < width
        const long long v = std::llabs(2 * (y - top) + 1 - height);   // < height
        // (u / width)^2 + (v / height)^2 <= 1, cleared of denominators and
        // arranged so that no term can exceed 128 bits.
        using Wide = unsigned __int128;
        const Wide u2 = Wide(u) * u, v2 = Wide(v) * v, w2 = Wide(width) * width, h2 = Wide(height) * height;
        return u2 * h2 <= w2 * (h2 - v2);
    }
};

}  // namespace

void RasterEllipse(int x1, int y1, int x2, int y2, RasterSize size, const PixelVisitor& outline,
                   const PixelVisitor& interior) {
    const InscribedEllipse ellipse{std::min(x1, x2), std::min(y1, y2), std::llabs(static_cast<long long>(x2) - x1),
                                   std::llabs(static_cast<long long>(y2) - y1)};
    const long long xFrom = std::max(ellipse.left, 0LL), xTo = std::min(ellipse.left + ellipse.width, 0LL + size.width);
    const long long yFrom = std::max(ellipse.top, 0LL), yTo = std::min(ellipse.top + ellipse.height, 0LL + size.height);
    for (long long y = yFrom; y < yTo; ++y) {
        for (long long x = xFrom; x < xTo; ++x) {
            if (!ellipse.Contains(x, y)) continue;
            const bool onEdge = !ellipse.Contains(x - 1, y) || !ellipse.Contains(x + 1, y) ||
                                !ellipse.Contains(x, y - 1) || !ellipse.Contains(x, y + 1);
            (onEdge ? outline : interior)(static_cast<int>(x), static_cast<int>(y));
        }
    }
}

}  // namespace trazemo::toolkit

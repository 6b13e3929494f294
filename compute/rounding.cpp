#include "compute/rounding.h"

#include <cmath>
#include <cstdint>

#include "compute/errors.h"

namespace trazemo {

namespace {

constexpr Extended kTwoTo63 = 0x1p63L;

// Ties to even by hand, so that the result does not depend on the current
// rounding mode. Every step is exact for |value| < 2^64.
Extended RoundHalfEven(Extended value) {
    const Extended whole = std::trunc(value);
    const Extended fraction = std::fabs(value - whole);
    const Extended away = value < 0 ? -1 : 1;
    if (fraction > 0.5L) return whole + away;
    if (fraction == 0.5L && std::fmod(whole, 2) != 0) return whole + away;
    return whole;
}

}  // namespace

std::int64_t Round(Extended value) {
    // Also rejects NaN and the infinities.
    if (!(std::fabs(value) < 2 * kTwoTo63)) RaiseFloatFault(FloatFault::InvalidOperation);
    const Extended rounded = RoundHalfEven(value);
    if (rounded < -kTwoTo63 || rounded >= kTwoTo63) RaiseFloatFault(FloatFault::InvalidOperation);
    return static_cast<std::int64_t>(rounded);
}

}  // namespace trazemo

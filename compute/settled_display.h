#pragma once
// Whether the texts the window shows are settled by sums known only to within
// a bound. The window shows By, Bz and |B| in mT with three decimals
// (FormatThreeDecimals of the value times 1000). The reference turns its sums
// into those values by roundings that never reverse an order (times K, over
// 4pi, stored to double; squares, their sum and its root), and the
// three-decimal text never goes down as its value goes up. So every sum
// within the bound shows the same three texts as soon as the two ends of the
// range do.

#include <array>
#include <optional>

#include "compute/extended.h"
#include "compute/helix_field.h"

namespace trazemo {

// Where the reference's Bx, By and Bz must lie.
struct FieldRange {
    std::array<double, 3> lower{}, upper{};
};

// The result from the sums Sx, Sy, Sz (within `bound` of the reference's) and
// the current I, when its displayed texts are certain to be the reference's;
// nothing when they could differ or the reference could overflow. `range`,
// when given, receives the range of Bx, By and Bz.
std::optional<HelixFieldResult> SettledDisplay(double I, const std::array<double, 3>& sums, Extended bound,
                                               FieldRange* range = nullptr);

}  // namespace trazemo

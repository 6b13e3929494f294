#pragma once
// The constants of the field sum, with exactly the values the program has
// always used (not full precision). Both ways of computing the sum share them.

#include "compute/extended.h"

namespace trazemo {

constexpr Extended kTwoPi = 6.283185308L;
constexpr Extended kMu0 = 1.2566370616e-6L;
constexpr Extended kFourPi = 12.566370616L;
// The value of pi for the expected sample count that sizes the progress.
constexpr Extended kPi = 3.141592654L;

}  // namespace trazemo

#pragma once
// The arithmetic model of the program: every formula is evaluated in the 80-bit
// extended format and each named value is rounded to double where it is stored.
// Division by zero, invalid operations and overflow are errors, never silent;
// underflow and inexact results are silent.
//
// The checks are explicit rather than based on trapping or on the FPU's sticky
// flags, so that they hold whatever the optimiser does with the arithmetic.

#include <cmath>

#include "compute/errors.h"

namespace trazemo {

static_assert(sizeof(long double) >= 10, "long double must be the x87 extended format");

using Extended = long double;

// Rounds an extended value to double as a store does. A finite value beyond
// the double range raises the overflow error.
inline double StoreDouble(Extended value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value)) RaiseFloatFault(FloatFault::Overflow);
    return stored;
}

// numerator / denominator. A zero denominator raises the division-by-zero error,
// a NaN operand the invalid-operation error, an infinite quotient the overflow
// error.
inline Extended Quotient(Extended numerator, Extended denominator) {
    if (std::isnan(numerator) || std::isnan(denominator)) RaiseFloatFault(FloatFault::InvalidOperation);
    if (denominator == 0) RaiseFloatFault(FloatFault::DivisionByZero);
    const Extended quotient = numerator / denominator;
    if (std::isinf(quotient) && std::isfinite(numerator) && std::isfinite(denominator))
        RaiseFloatFault(FloatFault::Overflow);
    return quotient;
}

// The square root; a negative or NaN operand raises the invalid-operation error.
inline Extended SquareRoot(Extended value) {
    if (!(value >= 0)) RaiseFloatFault(FloatFault::InvalidOperation);
    return std::sqrt(value);
}

}  // namespace trazemo

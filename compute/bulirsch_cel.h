#pragma once
// Bulirsch's generalised complete elliptic integral
//
//   cel(kc, p, a, b) = ∫_0^{π/2} (a·cos²φ + b·sin²φ) / ((cos²φ + p·sin²φ)·√(cos²φ + kc²·sin²φ)) dφ
//
// with the complementary modulus kc (not the modulus k = √(1 − kc²), nor the
// parameter m = k²). K, E and Π are special cases: K(k) = cel(kc, 1, 1, 1),
// E(k) = cel(kc, 1, 1, kc²), Π(n, k) = cel(kc, 1 − n, 1, 1). One routine serves
// every combination that the current sheet's field and potential need, each
// evaluated as one integral, so no two large terms are subtracted.

#include <array>

namespace trazemo {

// cel(kc, p, a, b) in extended precision, to within a few units in the last
// place of long double. kc = 0 (a logarithmic divergence for K-like
// combinations) throws std::domain_error: callers keep away from it.
// A negative kc is taken as |kc|; p may be negative (a Cauchy principal value)
// or zero. A NaN argument gives NaN, and so does a kc that is infinite or so
// large (beyond about 1E2400) that its means leave the extended range.
long double BulirschCel(long double kc, long double p, long double a, long double b);

struct CelArguments {
    long double p, a, b;
};

// cel(kc, first…) and cel(kc, second…) at once, sharing the means that depend
// on kc alone: as BulirschCel gives each, in less time than two calls.
std::array<long double, 2> BulirschCelPair(long double kc, const CelArguments& first, const CelArguments& second);

// The pair in double precision, to a few units in the last place of double,
// in about a quarter of the time: for sums of many values, such as a thick
// coil's integral over its radius, that need no more.
struct CelArgumentsDouble {
    double p, a, b;
};
std::array<double, 2> BulirschCelPairDouble(double kc, const CelArgumentsDouble& first,
                                            const CelArgumentsDouble& second);

}  // namespace trazemo

#include "compute/bulirsch_cel.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace trazemo {

// Written from the algorithm of R. Bulirsch, "Numerical calculation of elliptic
// integrals and elliptic functions. III", Numer. Math. 13, 305–315 (1969), as
// restated by N. Derby and S. Olbert, "Cylindrical magnets and ideal
// solenoids", Am. J. Phys. 78, 229–235 (2010), appendix: a Gauss (arithmetic–
// geometric mean) transformation applied to the whole integrand at once, which
// keeps a, b and p together and so converges quadratically for any p.
//
// The means depend on kc alone, so several integrals with one kc share them:
// BulirschCelPair runs two (p, a, b) through the same sequence of means.
namespace {

constexpr long double kHalfPi = 1.570796326794896619231321691639751442L;
// Quadratic convergence: stopping once the means agree to this tolerance
// leaves a relative error of about its square, below the type's epsilon.
template <class X>
constexpr X kTolerance = sizeof(X) > sizeof(double) ? X(1e-10L) : X(1e-8);

// One integrand's a, b and p through the transformations.
template <class X>
struct CelState {
    X p, a, b;

    CelState(X kc, X pIn, X aIn, X bIn) : p(pIn), a(aIn), b(bIn) {
        if (p > 0) {
            p = std::sqrt(p);
            b /= p;
        } else {
            // Bulirsch's reduction of p <= 0 to a positive p with new a and b.
            const X kc2 = kc * kc;
            const X oneMinusP = 1 - p;
            const X q = (1 - kc2) * (b - a * p);
            p = std::sqrt((kc2 - p) / oneMinusP);
            a = (a - b) / oneMinusP;
            b = -q / (oneMinusP * oneMinusP * p) + a * p;
        }
    }
    // One Gauss step; product is the arithmetic mean times the geometric one.
    void Step(X product) {
        const X inverseP = 1 / p;
        const X previousA = a;
        a += b * inverseP;
        const X ratio = product * inverseP;
        b = 2 * (b + previousA * ratio);
        p += ratio;
    }
    X Result(X arithmetic) const { return X(kHalfPi) * (b + a * arithmetic) / (arithmetic * (arithmetic + p)); }
};

template <class X>
void CheckModulus(X kc) {
    if (kc == 0) throw std::domain_error("cel: the complementary modulus is zero");
}

// The Gauss transformations of kc's means: hands each step's product (the
// arithmetic mean times the geometric one) to `step` and returns the final
// arithmetic mean. A product that is not finite (kc NaN, infinite or beyond
// about 1E2400) could never meet the tolerance: the means are then NaN.
template <class X, class Step>
X RunMeans(X kc, const Step& step) {
    X geometric = std::fabs(kc), product = geometric, arithmetic = 1;
    for (;;) {
        if (!std::isfinite(product)) return std::numeric_limits<X>::quiet_NaN();
        step(product);
        const X previousArithmetic = arithmetic;
        arithmetic += geometric;
        if (std::fabs(previousArithmetic - geometric) <= previousArithmetic * kTolerance<X>) return arithmetic;
        geometric = 2 * std::sqrt(product);
        product = geometric * arithmetic;
    }
}

template <class X, class Arguments>
std::array<X, 2> CelPair(X kc, const Arguments& first, const Arguments& second) {
    CheckModulus(kc);
    CelState<X> one(std::fabs(kc), first.p, first.a, first.b), two(std::fabs(kc), second.p, second.a, second.b);
    const X arithmetic = RunMeans(kc, [&](X product) {
        one.Step(product);
        two.Step(product);
    });
    return {one.Result(arithmetic), two.Result(arithmetic)};
}

}  // namespace

long double BulirschCel(long double kc, long double p, long double a, long double b) {
    using X = long double;
    CheckModulus(kc);
    CelState<X> state(std::fabs(kc), p, a, b);
    const X arithmetic = RunMeans(kc, [&](X product) { state.Step(product); });
    return state.Result(arithmetic);
}

std::array<long double, 2> BulirschCelPair(long double kc, const CelArguments& first,
                                           const CelArguments& second) {
    return CelPair(kc, first, second);
}

std::array<double, 2> BulirschCelPairDouble(double kc, const CelArgumentsDouble& first,
                                            const CelArgumentsDouble& second) {
    return CelPair(kc, first, second);
}

}  // namespace trazemo

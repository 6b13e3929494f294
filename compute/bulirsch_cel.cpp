#include "compute/bulirsch_cel.h"

#include <cmath>
#include <stdexcept>

namespace trazemo {

// Written from the algorithm of R. Bulirsch, "Numerical calculation of elliptic
// integrals and elliptic functions. III", Numer. Math. 13, 305–315 (1969), as
// restated by N. Derby and S. Olbert, "Cylindrical magnets and ideal
// solenoids", Am. J. Phys. 78, 229–235 (2010), appendix: a Gauss (arithmetic–
// geometric mean) transformation applied to the whole integrand at once, which
// keeps a, b and p together and so converges quadratically for any p.
long double BulirschCel(long double kc, long double p, long double a, long double b) {
    if (kc == 0) throw std::domain_error("cel: the complementary modulus is zero");
    constexpr long double kHalfPi = 1.570796326794896619231321691639751442L;
    // Quadratic convergence: stopping once the means agree to this tolerance
    // leaves a relative error of about its square, below long double's epsilon.
    constexpr long double kTolerance = 1e-10L;

    long double geometric = std::fabs(kc);  // the geometric mean, starting at kc
    long double product = geometric;        // arithmetic mean × geometric mean
    long double arithmetic = 1;

    if (p > 0) {
        p = std::sqrt(p);
        b /= p;
    } else {
        // Bulirsch's reduction of p <= 0 to a positive p with new a and b.
        const long double kc2 = geometric * geometric;
        const long double oneMinusP = 1 - p;
        const long double q = (1 - kc2) * (b - a * p);
        p = std::sqrt((kc2 - p) / oneMinusP);
        a = (a - b) / oneMinusP;
        b = -q / (oneMinusP * oneMinusP * p) + a * p;
    }
    for (;;) {
        const long double previousA = a;
        a += b / p;
        const long double ratio = product / p;
        b = 2 * (b + previousA * ratio);
        p += ratio;
        const long double previousArithmetic = arithmetic;
        arithmetic += geometric;
        if (std::fabs(previousArithmetic - geometric) <= previousArithmetic * kTolerance) break;
        geometric = 2 * std::sqrt(product);
        product = geometric * arithmetic;
    }
    return kHalfPi * (b + a * arithmetic) / (arithmetic * (arithmetic + p));
}

}  // namespace trazemo

#pragma once
// How far the fast sum's Sx, Sy, Sz can be from the reference sum's.
//
// Both sums see the same samples, at the same exact double angles theta_k
// (running_angle.h). Against the exact value d_k = dl x R / r^3 of a sample at
// theta_k (with the program's constant 2pi and the double pitch p), each makes
// its own rounding errors:
//
//   positions  |R~ - R| <= eR, a constant of the call: the trigonometric
//              error times 2|a| plus a few ulps of Rm = |x0|+|a| + |y0|+|a| +
//              |z0|+zTop (every |R_i| <= Rm; zTop, the last sample's height,
//              is the largest). Fast: SLEEF's 1-ulp sine and cosine through
//              one angle addition, within 16u of the true value (u = 2^-53).
//              Reference: the C library's extended cosl/sinl, taken within
//              2^-60 (they are within an ulp of the 64-bit format).
//   numerator  |N~ - N| <= eN = Lambda ((trig error + 6u) Rm' + eR), Lambda =
//              2 max(|a dTheta|, |p dTheta / 2pi|) bounding the two terms of a
//              component, Rm' = Rm + eR.
//   1/r^3      relative error omega: 8u fast (square sum, root, product and
//              quotient), 4u reference (r is stored to double, then cubed);
//              and the perturbation of r by eR, relative eta = eR / r <=
//              2^-20, which every trusted block checks through its smallest r.
//   d          one more rounding of N / r^3 in each sum (the 2u below).
//
// Every operation is counted as rounded on its own; where the fast kernel
// fuses a multiply and an add, that only removes a rounding.
//
// Since |N| <= l r with l = |dl| = |dTheta| sqrt(a^2 + (p/2pi)^2), each sample
// differs by at most
//   alpha / r^3 + beta / r^2,
//   alpha = F (eN,fast + eN,ref + 3.01 l (eR,fast + eR,ref)),
//   beta  = F 1.01 l (omega,fast + omega,ref + 2u),
// F = 1 + 2^-16 absorbing the ratios between r and its computed values. The
// kernel sums 1/r^3 and 1/r^2, so the per-sample part over k samples is
// alpha W3 + beta W2. Summing k numbers in any order errs by at most
// gamma(k-1) sum|x| with gamma(m) = m v / (1 - m v): v = u for the fast sum's
// double additions and u (1 + 2^-10) for the reference's extended-then-double
// ones, with sum|d| <= F l W2 + alpha W3 + beta W2. A factor G = 1 + 2(k+1)u
// covers the rounding of W2 and W3 themselves, and k 2^-660 any underflow.
// The total, times 1.001 for its own arithmetic in extended precision:
//   E = 1.001 G (alpha W3 + beta W2 + (gamma_fast + gamma_ref) sum|d|) + k 2^-660.
//
// This holds when the inputs are within the fast sum's range (fast_helix_field
// checks: finite, |p| and |dTheta| in [2^-40, 2^40], the rest at most 2^40),
// which keeps every double of the kernel far from overflow.

#include <cstdint>

#include "compute/extended.h"
#include "compute/field_kernel.h"

namespace trazemo {

struct FieldErrorModel {
    double nearestTrusted = 0;   // a block with a smaller r is not trusted
    Extended perInverseCube = 0;   // alpha
    Extended perInverseSquare = 0; // beta
    Extended elementLength = 0;    // l
};

FieldErrorModel MakeFieldErrorModel(double a, double x0, double y0, double z0, double p, double dTheta,
                                    double topHeight);

// Whether a block's sums hold under the bound and no sample of the block can
// fault in the reference sum: all finite, no r below nearestTrusted, and every
// contribution and running sum up to the block's end far below the double
// range. `before` holds the sums of all the blocks before it.
bool BlockTrusted(const FieldErrorModel& model, const FieldPartialSums& block, const FieldPartialSums& before);

// E: the bound on |S_fast - S_reference| for each of Sx, Sy, Sz after all
// `samples` samples summed into `total`.
Extended SumErrorBound(const FieldErrorModel& model, const FieldPartialSums& total, std::int64_t samples);

}  // namespace trazemo

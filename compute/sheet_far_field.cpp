#include "compute/sheet_far_field.h"

#include <cmath>

#include "compute/helix_constants.h"

// Outside the sheet the ideal solenoid's field is that of a uniformly
// magnetised cylinder (M = n·I), whose field outside is that of magnetic
// charges ±n·I spread evenly over its end disks (the equivalence Derby and
// Olbert, Am. J. Phys. 78, 229 (2010), start from). Outside the sphere of radius
// R0 = √(a² + (L/2)²) around the middle the scalar potential of those charges
// is the exterior Legendre series (J. D. Jackson, Classical Electrodynamics,
// 3rd ed., sec. 3.3)
//   Φ = 1/(4π)·Σ_l q_l·P_l(cos θ)/r^(l+1),   q_l = ∫ σ·r'^l·P_l(cos θ') dA,
// B = −mu0·∇Φ, and with the Stokes stream function of each term
//   A_φ = mu0/(4π)·Σ_l q_l·sin θ·P_l'(cos θ)/(l·r^(l+1)).
// The disk at height h contributes, from the solid harmonic
// r^l·P_l = Σ_k (−1)^k·l!/(4^k·k!²·(l − 2k)!)·h^(l−2k)·s^(2k) integrated over
// the disk of radius a,
//   q_l = 2π·σ·Σ_k (−1)^k·l!/(4^k·k!²·(l − 2k)!)·h^(l−2k)·a^(2k+2)/(2k + 2);
// the disks at ±L/2 with charges ±n·I double the odd l and cancel the even
// ones. q_1 = n·I·πa²·L is the dipole moment.

namespace trazemo {
namespace {

using X = long double;

// Beyond 8·R0 the l-th term is below 8^(−l)·l² of the dipole's: 27 keeps the
// rest under 1e-21.
constexpr X kFarZoneRadii = 8;
constexpr int kHighestOrder = 27;

}  // namespace

bool InSheetFarZone(X a, X L, X rho, X z) {
    const X sphere2 = a * a + L * L / 4;
    return rho * rho + z * z >= kFarZoneRadii * kFarZoneRadii * sphere2;
}

FarSheetValues FarSheetField(X a, X L, X surfaceCurrent, X rho, X z) {
    const X sphere = std::sqrt(a * a + L * L / 4), r = std::sqrt(rho * rho + z * z);
    const X cosTheta = z / r, sinTheta = rho / r;
    const X u = (L / 2) / sphere, v = a / sphere;  // both at most 1

    // Sums of q_l/R0^l·(R0/r)^l·{(l + 1)·P_l, P_l', P_l'/l}.
    X radialSum = 0, polarSum = 0, potentialSum = 0;
    X pPrevious = 1, p = cosTheta;    // P_{l−1}, P_l
    X dPrevious = 0, d = 1;           // P'_{l−1}, P'_l
    X ratio = sphere / r, ratioPower = ratio;  // (R0/r)^l
    for (int l = 1; l <= kHighestOrder; ++l) {
        if (l % 2 == 1) {
            // q_l/(4π·σ·R0^(l+2)): the sum over k of the two disks' shared odd part.
            X coefficient = 1, moment = 0, uPower = std::pow(u, X(l)), vPower = v * v;
            for (int k = 0; 2 * k <= l; ++k) {
                moment += coefficient * uPower * vPower / (2 * k + 2);
                coefficient *= -X(l - 2 * k) * X(l - 2 * k - 1) / (4 * X(k + 1) * X(k + 1));
                uPower /= u * u;
                vPower *= v * v;
            }
            const X term = moment * ratioPower;
            radialSum += term * (l + 1) * p;
            polarSum += term * d;
            potentialSum += term * d / l;
        }
        const X pNext = ((2 * l + 1) * cosTheta * p - l * pPrevious) / (l + 1);
        const X dNext = dPrevious + (2 * l + 1) * p;
        pPrevious = p, p = pNext;
        dPrevious = d, d = dNext;
        ratioPower *= ratio;
    }
    // mu0/(4π)·4π·σ·R0²/r² = mu0·σ·R0²/r², the scale of every term.
    const X scale = kMu0 * surfaceCurrent * sphere * sphere / (r * r);
    const X bR = scale * radialSum, bTheta = scale * sinTheta * polarSum;
    return FarSheetValues{
        bR * sinTheta + bTheta * cosTheta,
        bR * cosTheta - bTheta * sinTheta,
        scale * r * sinTheta * potentialSum,
    };
}

}  // namespace trazemo

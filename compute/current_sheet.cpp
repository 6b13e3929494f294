#include "compute/current_sheet.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "compute/bulirsch_cel.h"
#include "compute/extended.h"
#include "compute/helix_constants.h"
#include "compute/sheet_far_field.h"

// Everything is evaluated in extended precision (long double) and stored to
// double at the end. The closed forms are differences of the two ends'
// contributions, which cancel where the field is weak (outside a long coil,
// near a very short one, far away); the 11 extra bits keep 13 significant
// digits out to 8 times the radius of the sphere around the sheet, and beyond
// that the multipole series of sheet_far_field.h, which gains accuracy with
// the distance, takes over. What is left: for L/a beyond a few thousand the
// weak field outside the middle loses digits as (L/a)² (2e-13 of |B| at
// L/a = 1e4), and for L/a below 1e-5 the field a few radii away as a/L
// (1e-11 at L/a = 1e-6); 1e-4 <= L/a <= 2000 keep 13 digits.
//
// The permeability is the program's kMu0 (1.2566370616e-6), the value the
// summed helix uses, so that the two models differ by their geometry only.

namespace trazemo {
namespace {

using X = long double;

// Full-precision pi (helix_constants.h's kPi is the short one that sizes the progress).
constexpr X kExactPi = 3.141592653589793238462643383279502884L;

void CheckInputs(const CurrentSheet& sheet, double rho, double z) {
    if (!(std::isfinite(sheet.radius) && sheet.radius > 0))
        throw std::invalid_argument("current sheet: the radius must be finite and positive");
    if (!(std::isfinite(sheet.length) && sheet.length > 0))
        throw std::invalid_argument("current sheet: the length must be finite and positive");
    if (!std::isfinite(sheet.surfaceCurrent))
        throw std::invalid_argument("current sheet: the surface current must be finite");
    if (!std::isfinite(rho) || !std::isfinite(z))
        throw std::invalid_argument("current sheet: the point must be finite");
}

// The geometry that one end of the sheet, at axial distance zeta = z − z_end
// from the point, brings into Derby and Olbert's formulas.
struct EndGeometry {
    X zeta;        // the point's axial position seen from that end
    X farRadius;   // √(ζ² + (a + ρ)²)
    X kc;          // the complementary modulus √(ζ² + (a − ρ)²) / √(ζ² + (a + ρ)²)
};

EndGeometry GeometryOfEnd(X a, X rho, X zeta) {
    const X farRadius = std::sqrt(zeta * zeta + (a + rho) * (a + rho));
    const X nearRadius = std::sqrt(zeta * zeta + (a - rho) * (a - rho));
    return EndGeometry{zeta, farRadius, nearRadius / farRadius};
}

}  // namespace

// N. Derby and S. Olbert, "Cylindrical magnets and ideal solenoids", Am. J.
// Phys. 78, 229–235 (2010), their field of the ideal solenoid: with z± = z ± L/2,
// α± = a/√(z±² + (ρ + a)²), β± = z±/√(z±² + (ρ + a)²), γ = (a − ρ)/(a + ρ) and
// k± = √((z±² + (a − ρ)²)/(z±² + (a + ρ)²)) (a complementary modulus, the
// first argument of cel),
//   Bρ = (μ0·n·I/π)·[α+·cel(k+, 1, 1, −1) − α−·cel(k−, 1, 1, −1)],
//   Bz = (μ0·n·I/π)·a/(a + ρ)·[β+·cel(k+, γ², 1, γ) − β−·cel(k−, γ², 1, γ)].
// γ keeps its sign: it is negative outside the sheet (ρ > a).
SheetField CurrentSheetField(const CurrentSheet& sheet, double rho, double z) {
    CheckInputs(sheet, rho, z);
    const X a = sheet.radius, r = std::fabs(rho), halfLength = 0.5L * sheet.length;
    const X zPlus = X(z) + halfLength;   // z+: the point's height above the lower end
    const X zMinus = X(z) - halfLength;  // z−: its height above the upper end

    SheetField field;
    if (r == a && std::fabs(X(z)) == halfLength) {
        field.kind = SheetPointKind::OnEdge;
        return field;
    }
    if (r == a && std::fabs(X(z)) < halfLength) field.kind = SheetPointKind::OnSheet;

    if (InSheetFarZone(a, sheet.length, r, z)) {
        const FarSheetValues far = FarSheetField(a, sheet.length, sheet.surfaceCurrent, r, z);
        field.bRho = StoreDouble(far.bRho);
        field.bZ = StoreDouble(far.bZ);
        return field;
    }

    const X gamma = (a - r) / (a + r);
    const EndGeometry plus = GeometryOfEnd(a, r, zPlus), minus = GeometryOfEnd(a, r, zMinus);
    const CelArguments radial{1, 1, -1}, axial{gamma * gamma, 1, gamma};
    const auto celPlus = BulirschCelPair(plus.kc, radial, axial), celMinus = BulirschCelPair(minus.kc, radial, axial);
    const X radialPlus = a / plus.farRadius * celPlus[0], radialMinus = a / minus.farRadius * celMinus[0];
    const X axialPlus = zPlus / plus.farRadius * celPlus[1], axialMinus = zMinus / minus.farRadius * celMinus[1];

    const X b0 = kMu0 * X(sheet.surfaceCurrent) / kExactPi;
    field.bRho = StoreDouble(b0 * (radialPlus - radialMinus));
    field.bZ = StoreDouble(b0 * a / (a + r) * (axialPlus - axialMinus));
    return field;
}

namespace {

// Below this ρ/a the closed form of A_φ loses too much (its bracket vanishes
// as ρ² on the axis, so it cancels by (a/4ρ)² there) and the axis series takes
// over. Its terms fall by (ρ/ℓ)² each, ℓ = √(ζ² + a²) >= a being the distance
// to the nearer end's rim, so kAxisSeriesTerms of them leave (1/50)^12 ≈ 4e-21.
constexpr long double kAxisSeriesBelow = 0.02L;
constexpr int kAxisSeriesTerms = 6;

// The even derivatives β^(2k)(ζ), k = 0 … kAxisSeriesTerms − 1, of
// β(ζ) = ζ/√(ζ² + a²), in which the on-axis field is
// mu0·n·I/2·[β(z + L/2) − β(z − L/2)]. β' = a²·(ζ² + a²)^(−3/2), and the
// derivatives of that follow from the Gegenbauer polynomials' generating
// function: d^j/dζ^j (ζ² + a²)^(−3/2) = (−1)^j·j!·C_j^(3/2)(ζ/R)/R^(j+3), R = √(ζ² + a²),
// with n·C_n = (2n + 1)·x·C_{n−1} − (n + 1)·C_{n−2}: no term cancels another far
// along the axis, where β itself is all but 1.
std::array<X, kAxisSeriesTerms> EvenBetaDerivatives(X a, X zeta) {
    const X radius = std::sqrt(zeta * zeta + a * a), x = zeta / radius;
    std::array<X, kAxisSeriesTerms> result{};
    result[0] = x;
    X previous = 1, current = 3 * x;  // C_0, C_1
    X scale = a * a / (radius * radius * radius);  // a²·(−1)^j·j!/R^(j+3), for j = 0
    for (int j = 1; j < 2 * kAxisSeriesTerms - 1; ++j) {
        scale *= -X(j) / radius;
        if (j > 1) {
            const X next = ((2 * j + 1) * x * current - (j + 1) * previous) / j;
            previous = current;
            current = next;
        }
        if (j % 2 == 1) result[(j + 1) / 2] = scale * current;  // β^(j+1)
    }
    return result;
}

}  // namespace

// The potential of the finite solenoid in closed form with K, E and Π, as given
// by E. E. Callaghan and S. H. Maslen, "The magnetic field of a finite
// solenoid", NASA TN D-465 (1960), and evaluated with Bulirsch's cel in the
// Los Alamos report LA-UR-17-27024 (2017), "Algorithms for computing the
// magnetic field, vector potential, and field derivatives for a thin solenoid
// with uniform current density". Combined over K, E and Π with the same modulus, each
// end contributes
//   ζ·(a + ρ)²/(2ρ·√(ζ² + (a + ρ)²))·[cel(kc, 1, γ², 1) − γ²·cel(kc, γ², 1, 1)]
// times μ0·n·I/(2π), upper end minus lower end, with kc and γ as for the field.
// The bracket is (4aρ/(a + ρ)²)²·∫ cos²φ·sin²φ/((cos²φ + γ² sin²φ)·Δ) dφ, so it
// vanishes as ρ² on the axis; near it the axis expansion (the series of an
// axisymmetric field free of sources about its axis)
//   A_φ = ρ/2·B0(z) − ρ³/16·B0''(z) + ρ⁵/384·B0''''(z) − …
// in the on-axis field B0 takes over.
SheetPotential CurrentSheetPotential(const CurrentSheet& sheet, double rho, double z) {
    CheckInputs(sheet, rho, z);
    const X a = sheet.radius, r = std::fabs(rho), halfLength = 0.5L * sheet.length;
    const X zPlus = X(z) + halfLength, zMinus = X(z) - halfLength;
    const X k = kMu0 * X(sheet.surfaceCurrent);

    X aPhi;
    if (InSheetFarZone(a, sheet.length, r, z)) {
        aPhi = FarSheetField(a, sheet.length, sheet.surfaceCurrent, r, z).aPhi;
    } else if (r < kAxisSeriesBelow * a) {
        // A_φ = Σ_k (−1)^k·ρ^(2k+1)·B0^(2k)(z)/(2^(2k+1)·k!·(k+1)!).
        const auto plus = EvenBetaDerivatives(a, zPlus), minus = EvenBetaDerivatives(a, zMinus);
        X sum = 0, power = r / 2;  // (−1)^k·ρ^(2k+1)/(2^(2k+1)·k!·(k+1)!)
        for (int term = 0; term < kAxisSeriesTerms; ++term) {
            sum += power * k / 2 * (plus[term] - minus[term]);
            power *= -r * r / (4 * X(term + 1) * X(term + 2));
        }
        aPhi = sum;
    } else {
        const X gamma = (a - r) / (a + r), gamma2 = gamma * gamma;
        const EndGeometry plus = GeometryOfEnd(a, r, zPlus), minus = GeometryOfEnd(a, r, zMinus);
        // An end in the point's own plane adds nothing (ζ·K(kc) → 0 even at the
        // edge, where kc = 0): any kc will do for it there.
        const auto usable = [](const EndGeometry& g) { return g.zeta == 0 ? X(1) : g.kc; };
        const CelArguments first{1, gamma2, 1}, second{gamma2, 1, 1};
        const std::array<X, 2> cel[] = {BulirschCelPair(usable(plus), first, second),
                                        BulirschCelPair(usable(minus), first, second)};
        auto end = [&](const EndGeometry& g, const std::array<X, 2>& c) -> X {
            return g.zeta * (a + r) * (a + r) / (2 * r * g.farRadius) * (c[0] - gamma2 * c[1]);
        };
        aPhi = k / (2 * kExactPi) * (end(plus, cel[0]) - end(minus, cel[1]));
    }
    SheetPotential potential;
    potential.aPhi = StoreDouble(aPhi);
    potential.psi = StoreDouble(aPhi * r);
    return potential;
}

}  // namespace trazemo

#pragma once
// The exact field and flux function of a thin circular loop: radius a in the
// plane z = 0 about the z axis, carrying the current I in +φ (counter-clockwise
// seen from +z, so Bz > 0 at its centre). N turns at one place are one loop
// carrying N·I. Frame and conventions as the current sheet's (current_sheet.h):
// ρ >= 0 the distance from the axis, bRho along the outward radial direction.
// Extended precision, per ampere: the caller scales by N·I.

namespace trazemo {

struct LoopValues {
    long double bRho = 0, bZ = 0;  // T per ampere
};

// Whether (ρ, z) lies on the loop's wire itself, where the field and the flux
// diverge (logarithmically for the flux, as 1/distance for the field).
inline bool OnLoopWire(long double a, long double rho, long double z) { return rho == a && z == 0; }

// Bρ and Bz per ampere at (ρ >= 0, z), off the wire; a > 0. The complete
// elliptic integrals are evaluated by Bulirsch's cel, each component as one
// integral:
//   Bz = μ0·a/(π·r₂)·cel(kc, 1, (a − ρ)/r₁², (a + ρ)/r₂²),
//   Bρ = μ0·a·z/(π·r₂)·cel(kc, 1, 1/r₁², −1/r₂²),
// r₁,₂ = √((a ∓ ρ)² + z²), kc = r₁/r₂: the textbook forms in K and E (J. D.
// Jackson, Classical Electrodynamics, 3rd ed., §5.5; W. R. Smythe, Static and
// Dynamic Electricity, §7.10) with K + c·E gathered into one cel. The two
// terms of each integrand have opposite signs far from the loop and near the
// axis, so about log10(r/a) digits of Bz and log10(r/ρ) of Bρ cancel out of
// long double's 19: 1e-10 of the component holds to r = 1e8·a from the loop
// and down to ρ = 1e-8·r from the axis.
LoopValues CurrentLoopField(long double a, long double rho, long double z);

// The flux function ψ = ρ·A_φ per ampere (T·m²/A), 2π·ψ being the flux
// through the circle of radius ρ at height z, off the wire. Maxwell's form of
// the mutual inductance of two coaxial circles (J. C. Maxwell, Treatise on
// Electricity and Magnetism, §701; F. W. Grover, Inductance Calculations,
// 1946, ch. 13, eq. (1)): 2π·ψ = μ0·(r₁ + r₂)·[K(λ) − E(λ)], λ = (r₂ − r₁)/(r₂ + r₁),
// with K − E = λ²·cel(λc, 1, 0, 1), λc = 2√(r₁r₂)/(r₁ + r₂): an integrand of one
// sign, so no digit cancels anywhere; to a few units of long double's last place.
long double CurrentLoopPsi(long double a, long double rho, long double z);

// Bz on the axis per ampere: μ0·a²/(2·(a² + z²)^(3/2)).
long double LoopAxialField(long double a, long double z);

}  // namespace trazemo

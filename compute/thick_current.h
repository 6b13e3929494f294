#pragma once
// The exact field and flux function of a thick winding: a uniform azimuthal
// current density filling the rectangle inner <= ρ <= outer, −L/2 <= z <= L/2
// of the ρ–z plane, N·I ampere-turns in all. Frame and conventions as the
// current sheet's (current_sheet.h). The field is finite and continuous
// everywhere, inside the winding too.
//
// It is the current sheet's closed form integrated over the radius a of the
// sheet (C. Garrett, "Calculation of fields, forces, and mutual inductances of
// current systems by elliptic integrals", J. Appl. Phys. 34, 2567, 1963):
// Bρ, Bz and ψ = ∫ sheet(a) da/(outer − inner), each sheet carrying N·I/L per
// metre. As a function of a, the sheet's values are analytic but for a jump
// (Bz) or a kink (ψ) at a = ρ inside its length and branch points at
// a = ±ρ ± i·|z ∓ L/2|, where its end passes the point: Gauss–Legendre runs
// on pieces split at a = ρ and graded towards those points (gauss_legendre.h),
// each with the nodes that bound its error to 1e-13. The sheets' closed forms
// are evaluated in double precision (Bulirsch's cel in double, a quarter of
// the time of extended precision) and summed in extended precision: the two
// ends' terms of a sheet cancel by no more than the coil's size over the
// distance; near the axis (ψ below ρ = a/50) and beyond about 8 coil radii
// (each sheet's multipole series) the sheet's own extended-precision forms
// take over. Checked against double integrals of loops and the on-axis
// closed form (tests/compute): the field to 2e-12 of |B| everywhere, in the
// winding's section and on its faces too, where the grading reaches pieces
// of 1e-10 of the thickness; ψ to 1e-13 off the section.

namespace trazemo {

struct ThickCurrent {
    double inner = 0;    // m, > 0
    double outer = 0;    // m, > inner
    double length = 0;   // L, m, > 0
    double current = 0;  // N·I, A
};

struct ThickField {
    double bRho = 0, bZ = 0;  // T
};

// Throws std::invalid_argument for a section that is not finite with
// 0 < inner < outer and L > 0, or a current or point that is not finite.
ThickField ThickCurrentField(const ThickCurrent& winding, double rho, double z);

// ψ = ρ·A_φ (T·m²) with the same checks.
double ThickCurrentPsi(const ThickCurrent& winding, double rho, double z);

// Bz on the axis, in closed form: with u± = z ± L/2,
//   μ0·N·I/(2·L·(outer − inner))·[u+·ln((outer + √(outer² + u+²))/(inner + √(inner² + u+²))) − (the same in u−)],
// each logarithm taken as log1p of its ratio minus 1 so that nothing cancels far away.
double ThickAxialField(const ThickCurrent& winding, double z);

}  // namespace trazemo

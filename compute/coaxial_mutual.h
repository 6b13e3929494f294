#pragma once
// The mutual inductance of two coaxial current elements, each a thin ring or
// a current sheet (a cylinder of uniform azimuthal surface current), one turn
// each, and its derivative along the axis: the pieces from which a coil
// system's inductances and forces are integrated.
//
//   ring, ring    Maxwell's formula, 2π·ψ of one ring at the other (current_loop.h)
//   ring, sheet   2π·ψ of the sheet at the ring (current_sheet.h), by reciprocity
//   sheet, sheet  (2π/l_r)·∫ ψ_s(b, z) dz over the receiving sheet's length, by
//                 Gauss–Legendre graded towards the source's ends, where ψ_s is
//                 not analytic (gauss_legendre.h)
//
// The derivative with respect to the receiver's centre needs no further
// integral: −2π·b·Bρ of the source at a receiving ring, and (2π/l_r)·[ψ_s at
// the top − ψ_s at the bottom] for a receiving sheet. Extended precision; to
// 1e-12 of M for elements that do not touch, and of the largest terms of a
// sum where they do.

namespace trazemo {

struct CoaxialElement {
    long double radius = 0;  // m, > 0
    long double centre = 0;  // z of its middle, m
    long double length = 0;  // m; 0 for a ring
};

struct MutualValue {
    long double henries = 0;     // M per turn of each, H
    long double perMetre = 0;    // ∂M/∂z of the receiver's centre, H/m
};

// Whether M or its derivative is infinite: two rings on one circle, or a ring
// on the edge of a sheet of its radius (where the sheet's Bρ diverges).
bool ElementsTouch(const CoaxialElement& receiver, const CoaxialElement& source);

// M and ∂M/∂z_receiver; the elements must not touch.
MutualValue ElementMutual(const CoaxialElement& receiver, const CoaxialElement& source);

}  // namespace trazemo

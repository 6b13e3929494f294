#pragma once
// The exact field and vector potential of a finite current sheet: the ideal
// finite solenoid, a cylinder of radius a and length L carrying the azimuthal
// surface current n·I (A/m), the limit of the helical winding as its pitch
// goes to zero, without the winding's net axial current.
//
// Frame: cylindrical (ρ, φ, z) about the sheet's axis, z measured from the
// sheet's middle (the window's Zo), so the sheet covers −L/2 <= z <= L/2 at
// ρ = a. The current runs in +φ (counter-clockwise seen from +z), the sense of
// the program's helix, so Bz > 0 inside. ρ is the distance from the axis: a
// negative ρ is taken as |ρ|, and bRho is always along the outward radial
// direction through the point; RadialAlongSignedAxis turns that into the
// component along a fixed axis through the axis of the sheet.

namespace trazemo {

struct CurrentSheet {
    double radius = 0;          // a, m, > 0
    double length = 0;          // L, m, > 0
    double surfaceCurrent = 0;  // n·I, A/m (turns per metre times the current)
};

enum class SheetPointKind {
    Regular,  // the field is finite and both components are given
    OnSheet,  // ρ = a, |z| < L/2: Bz jumps by μ0·n·I across the sheet; bZ is the mean of its two
              // sides (inside bZ + μ0·n·I/2, outside bZ − μ0·n·I/2), bRho is the (continuous) field
    OnEdge,   // ρ = a, |z| = L/2: Bρ diverges logarithmically; bRho and bZ are 0 and mean nothing
};

struct SheetField {
    double bRho = 0;  // T, along the outward radial direction
    double bZ = 0;    // T
    SheetPointKind kind = SheetPointKind::Regular;
};

struct SheetPotential {
    double aPhi = 0;  // the azimuthal vector potential A_φ, T·m; finite and continuous everywhere
    double psi = 0;   // the flux function ρ·A_φ, T·m²: 2π·psi is the flux through the circle of
                      // radius ρ at height z, and its contours are the field lines in the ρ–z plane
};

// Bρ and Bz at (ρ, z) in tesla. Throws std::invalid_argument for a radius or a
// length that is not finite and positive, or a current or point that is not
// finite. A value beyond the range of double (only the potential of a
// gigantic sheet comes near) raises the program's overflow error
// (FloatingPointError), as any stored value does.
SheetField CurrentSheetField(const CurrentSheet& sheet, double rho, double z);

// A_φ and ψ = ρ·A_φ at (ρ, z), with the same frame and checks.
SheetPotential CurrentSheetPotential(const CurrentSheet& sheet, double rho, double z);

// The radial component along a fixed line through the axis on which the point
// sits at the signed coordinate signedRho: the point at T = 180° has
// signedRho = −Ro, where the outward direction is the line's negative one.
inline double RadialAlongSignedAxis(double bRho, double signedRho) { return signedRho < 0 ? -bRho : bRho; }

// The sheet of n turns per metre carrying I, as the helix of the same winding.
inline CurrentSheet SheetOfWinding(double turnsPerMetre, double current, double radius, double length) {
    return CurrentSheet{radius, length, turnsPerMetre * current};
}

}  // namespace trazemo

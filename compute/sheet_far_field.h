#pragma once
// The finite current sheet's field and potential far from it, as a series of
// multipoles: there the closed forms, differences of the two ends' nearly
// equal contributions, lose digits as the cube of the distance.

namespace trazemo {

struct FarSheetValues {
    long double bRho, bZ, aPhi;  // T, T, T·m
};

// Whether (ρ, z) lies far enough from the sheet (radius a, length L, centred
// at z = 0) for FarSheetField to have converged to long double precision:
// beyond 8 times the radius of the sphere that holds the sheet.
bool InSheetFarZone(long double a, long double L, long double rho, long double z);

// Bρ, Bz and A_φ at a point of the far zone (ρ >= 0), for the surface current
// surfaceCurrent = n·I.
FarSheetValues FarSheetField(long double a, long double L, long double surfaceCurrent, long double rho,
                             long double z);

}  // namespace trazemo

#pragma once
// The axial field of an ideal finite solenoid (a uniform current sheet), the
// textbook curve that the summed helix is compared with.

namespace trazemo {

// Bz in tesla on the axis of a sheet of n turns per metre carrying I, of
// radius a and length L (m), at z metres from its middle:
// mu0·n·I/2·[(L/2 − z)/√((L/2 − z)² + a²) + (L/2 + z)/√((L/2 + z)² + a²)],
// with mu0 as the program takes it, 1.2566370616e-6.
double IdealAxialField(double n, double I, double L, double a, double z);

// The field inside an infinitely long solenoid, mu0·n·I in tesla, with the same
// mu0: the limit of the axial field at the middle of an ever longer winding.
double InfiniteSolenoidField(double n, double I);

}  // namespace trazemo

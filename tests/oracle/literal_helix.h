#pragma once
// A second, deliberately literal writing of the helix field summation, kept
// apart from compute/ so that the tests have something independent to compare
// the integration with. Every formula is evaluated in long double (the 80-bit
// extended format on x86) and every named value is rounded to double where it
// is stored, exactly as the program does. It makes no attempt to detect
// floating-point faults: use it for ordinary inputs only.

namespace trazemo::oracle {

struct LiteralResult {
    double Bx = 0;  // tesla
    double By = 0;
    double Bz = 0;
    double B = 0;
    long long samples = 0;  // samples summed
    int steps = 0;          // how often the progress callback would be called
};

// The field at (x0, y0, z0) of the helix with n turns per metre, length L,
// radius a and current I, summed with the angle step dTheta; N is the expected
// sample count that paces the progress steps.
LiteralResult LiteralHelixField(double n, double L, double a, double I, double x0, double y0,
                                double z0, double dTheta, int N);

}  // namespace trazemo::oracle

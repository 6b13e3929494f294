#include "tests/oracle/literal_helix.h"

#include <cmath>

namespace trazemo::oracle {

namespace {

using X = long double;  // the extended format every formula is evaluated in

// 2*pi, mu0 and 4*pi as the program writes them (not full precision).
constexpr X kTwoPi = 6.283185308L;
constexpr X kMu0 = 1.2566370616e-6L;
constexpr X kFourPi = 12.566370616L;

// A store: the extended value rounded to double.
double Store(X value) { return static_cast<double>(value); }

}  // namespace

LiteralResult LiteralHelixField(double n, double L, double a, double I, double x0, double y0,
                                double z0, double dTheta, int N) {
    LiteralResult result;

    // 1. The pitch.
    double p = Store(X(1) / X(n));

    // 2. Start values.
    double theta = 0;
    double z = 0;
    double Sx = 0;
    double Sy = 0;
    double Sz = 0;
    int counter = 0;

    // 3. The loop test uses the z of the previous sample (0 before the first).
    while (z >= 0 && z <= L) {
        // 4.1 The first sample is at theta = dTheta.
        theta = Store(X(theta) + X(dTheta));

        // 4.2 The sample point on the winding.
        double xw = Store(X(a) * std::cos(X(theta)));
        double yw = Store(X(a) * std::sin(X(theta)));
        z = Store(X(p) * X(theta) / kTwoPi);

        // 4.3 The distance from the sample to the point.
        double r = Store(std::sqrt((X(x0) - X(xw)) * (X(x0) - X(xw)) +
                                   (X(y0) - X(yw)) * (X(y0) - X(yw)) +
                                   (X(z0) - X(z)) * (X(z0) - X(z))));

        // 4.4 - 4.6 dl x R / r^3, term by term.
        double dBx = Store((X(a) * std::cos(X(theta)) * X(dTheta) * (X(z0) - X(z)) -
                            X(p) * X(dTheta) * (X(y0) - X(yw)) / kTwoPi) /
                           (X(r) * X(r) * X(r)));
        double dBy = Store((X(a) * std::sin(X(theta)) * X(dTheta) * (X(z0) - X(z)) +
                            X(p) * X(dTheta) * (X(x0) - X(xw)) / kTwoPi) /
                           (X(r) * X(r) * X(r)));
        double dBz = Store((-X(a) * std::sin(X(theta)) * X(dTheta) * (X(y0) - X(yw)) -
                            X(a) * std::cos(X(theta)) * X(dTheta) * (X(x0) - X(xw))) /
                           (X(r) * X(r) * X(r)));

        // 4.7 The running sums.
        Sx = Store(X(Sx) + X(dBx));
        Sy = Store(X(Sy) + X(dBy));
        Sz = Store(X(Sz) + X(dBz));
        ++result.samples;

        // 4.8 Progress: a step every N div 10 samples.
        counter = counter + 1;
        if (counter == N / 10) {
            ++result.steps;
            counter = 0;
        }
    }

    // 5. Scale the sums by mu0 I / 4 pi. K is only a shorthand inside the
    // three formulas, never stored, so it keeps the extended format.
    X K = kMu0 * X(I);
    double Bx = Store(K * X(Sx) / kFourPi);
    double By = Store(K * X(Sy) / kFourPi);
    double Bz = Store(K * X(Sz) / kFourPi);

    // 6. The magnitude.
    double B = Store(std::sqrt(X(Bx) * X(Bx) + X(By) * X(By) + X(Bz) * X(Bz)));

    result.Bx = Bx;
    result.By = By;
    result.Bz = Bz;
    result.B = B;
    return result;
}

}  // namespace trazemo::oracle

#pragma once
// What Calcular should show for the values that the field texts stand for,
// worked out by the literal oracle rather than by the program's own sum.

#include <QString>
#include <QStringList>
#include <cmath>

#include "compute/field_inputs.h"
#include "tests/oracle/literal_helix.h"

struct ExpectedCalculation {
    QStringList results;  // Bt, Br, Bz, B as shown
    long long samples;
    int steps;
};

// The values as typed: turns per metre, cm, A, cm, cm, rad; the texts under `separator`.
inline ExpectedCalculation OracleCalculation(long double turns, long double lengthCm, long double radiusCm,
                                             long double current, long double roCm, long double zoCm,
                                             long double step, char separator = '.') {
    const double n = double(turns), L = double(lengthCm / 100), a = double(radiusCm / 100);
    const double y0 = double(roCm / 100), z0 = double(zoCm / 100 + 0.5L * L), dTheta = double(step);
    const double p = double(1.0L / n);
    const int N = int(std::nearbyint((long double)L * 2 * 3.141592654L / ((long double)p * dTheta)));
    const trazemo::oracle::LiteralResult r = trazemo::oracle::LiteralHelixField(n, L, a, double(current), 0, y0, z0, dTheta, N);
    auto show = [separator](double tesla) {
        return QString::fromLatin1(trazemo::MilliteslaText(tesla, separator));
    };
    return {{"0.000", show(r.By), show(r.Bz), show(r.B)}, r.samples, r.steps};
}

#pragma once
// A unit that keeps a column's largest value between 1 and 1000 or so: H, mH
// or µH; J, mJ or µJ.

#include <QString>

namespace trazemo::explorer {

struct ReadableUnit {
    double scale;
    QString name;
};

inline ReadableUnit ReadableUnitOf(double largest, const QString& base) {
    if (largest >= 1) return {1, base};
    if (largest >= 1e-3) return {1e-3, QStringLiteral("m") + base};
    return {1e-6, QStringLiteral("µ") + base};
}

}  // namespace trazemo::explorer

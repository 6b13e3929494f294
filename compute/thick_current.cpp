#include "compute/thick_current.h"

#include <array>
#include <vector>
#include <cmath>
#include <stdexcept>

#include "compute/bulirsch_cel.h"
#include "compute/current_sheet.h"
#include "compute/extended.h"
#include "compute/gauss_legendre.h"
#include "compute/helix_constants.h"
#include "compute/sheet_far_field.h"

namespace trazemo {

namespace {

using X = long double;

constexpr X kExactPi = 3.141592653589793238462643383279502884L;

// The shortest piece of the radial grading, as a fraction of the thickness:
// on a face of the winding the sheet's Bρ diverges as ln|a − ρ|, and a piece
// of 1e-10 of the thickness leaves less than 1e-11 of the integral out.
constexpr X kSmallestPiece = 1e-10L;

// Below this ρ/a the sheet's own axis series gives its ψ (current_sheet.cpp).
constexpr double kAxisSeriesBelow = 0.02;

void CheckInputs(const ThickCurrent& w, double rho, double z) {
    if (!(std::isfinite(w.inner) && std::isfinite(w.outer) && w.inner > 0 && w.outer > w.inner))
        throw std::invalid_argument("thick winding: the radii must be finite with 0 < inner < outer");
    if (!(std::isfinite(w.length) && w.length > 0))
        throw std::invalid_argument("thick winding: the length must be finite and positive");
    if (!std::isfinite(w.current)) throw std::invalid_argument("thick winding: the current must be finite");
    if (!std::isfinite(rho) || !std::isfinite(z)) throw std::invalid_argument("thick winding: the point must be finite");
}

// Where the sheet of radius a, as a function of a, is not analytic for the point (ρ, z).
std::array<Singularity, 4> SheetSingularities(const ThickCurrent& w, X rho, X z) {
    const X toUpper = std::fabs(z - X(w.length) / 2), toLower = std::fabs(z + X(w.length) / 2);
    return {Singularity{rho, toUpper}, Singularity{rho, toLower}, Singularity{-rho, toUpper},
            Singularity{-rho, toLower}};
}

// The pieces of [inner, outer] for the point, and the factor 1/(outer − inner).
std::vector<QuadraturePiece> RadialPieces(const ThickCurrent& w, double rho, double z) {
    const auto singular = SheetSingularities(w, std::fabs(X(rho)), z);
    return GradedPieces(w.inner, w.outer, singular, kSmallestPiece);
}

// ln((outer + √(outer² + u²))/(inner + √(inner² + u²))) as log1p of the ratio less 1.
X LogRatio(X inner, X outer, X u) {
    const X innerRoot = std::sqrt(inner * inner + u * u), outerRoot = std::sqrt(outer * outer + u * u);
    const X excess = (outer - inner) * (1 + (outer + inner) / (outerRoot + innerRoot)) / (inner + innerRoot);
    return std::log1p(excess);
}

}  // namespace

ThickField ThickCurrentField(const ThickCurrent& w, double rho, double z) {
    CheckInputs(w, rho, z);
    const double surfaceCurrent = w.current / w.length, r = std::fabs(rho);
    const double zPlus = double(X(z) + X(w.length) / 2), zMinus = double(X(z) - X(w.length) / 2);
    const X b0 = kMu0 * X(surfaceCurrent) / kExactPi;
    X bRho = 0, bZ = 0;
    ForEachNode(RadialPieces(w, rho, z), [&](X node, X weight) {
        const double a = double(node);
        if (InSheetFarZone(a, w.length, r, z)) {
            const SheetField sheet = CurrentSheetField(CurrentSheet{a, w.length, surfaceCurrent}, rho, z);
            bRho += weight * sheet.bRho;
            bZ += weight * sheet.bZ;
            return;
        }
        // The sheet's closed form as current_sheet.cpp gives it (Derby and Olbert), in double.
        const double gamma = (a - r) / (a + r);
        const CelArgumentsDouble radial{1, 1, -1}, axial{gamma * gamma, 1, gamma};
        const auto end = [&](double zeta, double& radialPart, double& axialPart) {
            const double far = std::sqrt(zeta * zeta + (a + r) * (a + r));
            const double kc = std::sqrt(zeta * zeta + (a - r) * (a - r)) / far;
            const std::array<double, 2> cel = BulirschCelPairDouble(kc, radial, axial);
            radialPart = a / far * cel[0];
            axialPart = zeta / far * cel[1];
        };
        double radialPlus, axialPlus, radialMinus, axialMinus;
        end(zPlus, radialPlus, axialPlus);
        end(zMinus, radialMinus, axialMinus);
        bRho += weight * b0 * (radialPlus - radialMinus);
        bZ += weight * b0 * (a / (a + r)) * (axialPlus - axialMinus);
    });
    const X thickness = X(w.outer) - X(w.inner);
    return ThickField{StoreDouble(bRho / thickness), StoreDouble(bZ / thickness)};
}

double ThickCurrentPsi(const ThickCurrent& w, double rho, double z) {
    CheckInputs(w, rho, z);
    const double surfaceCurrent = w.current / w.length, r = std::fabs(rho);
    const double zPlus = double(X(z) + X(w.length) / 2), zMinus = double(X(z) - X(w.length) / 2);
    const X k = kMu0 * X(surfaceCurrent) / (2 * kExactPi);
    X psi = 0;
    ForEachNode(RadialPieces(w, rho, z), [&](X node, X weight) {
        const double a = double(node);
        // Near the axis the closed form's bracket cancels as (ρ/a)² and the sheet's axis series
        // takes over; far away its multipoles: both in extended precision.
        if (r < kAxisSeriesBelow * a || InSheetFarZone(a, w.length, r, z)) {
            psi += weight * CurrentSheetPotential(CurrentSheet{a, w.length, surfaceCurrent}, rho, z).psi;
            return;
        }
        // The sheet's closed form as current_sheet.cpp gives it (Callaghan and Maslen), in double.
        const double gamma = (a - r) / (a + r), gamma2 = gamma * gamma;
        const auto end = [&](double zeta) {
            if (zeta == 0) return 0.0;  // an end in the point's plane adds nothing
            const double far = std::sqrt(zeta * zeta + (a + r) * (a + r));
            const double kc = std::sqrt(zeta * zeta + (a - r) * (a - r)) / far;
            const std::array<double, 2> cel =
                BulirschCelPairDouble(kc, CelArgumentsDouble{1, gamma2, 1}, CelArgumentsDouble{gamma2, 1, 1});
            return zeta * (a + r) * (a + r) / (2 * r * far) * (cel[0] - gamma2 * cel[1]);
        };
        psi += weight * k * r * (end(zPlus) - end(zMinus));
    });
    return StoreDouble(psi / (X(w.outer) - X(w.inner)));
}

double ThickAxialField(const ThickCurrent& w, double z) {
    const X u1 = X(z) + X(w.length) / 2, u2 = X(z) - X(w.length) / 2;
    const X bracket = u1 * LogRatio(w.inner, w.outer, u1) - u2 * LogRatio(w.inner, w.outer, u2);
    return StoreDouble(kMu0 * X(w.current) / (2 * X(w.length) * (X(w.outer) - X(w.inner))) * bracket);
}

}  // namespace trazemo

#include "compute/coaxial_mutual.h"

#include <array>
#include <cmath>

#include "compute/current_loop.h"
#include "compute/current_sheet.h"
#include "compute/gauss_legendre.h"

namespace trazemo {

namespace {

using X = long double;

constexpr X kTwoPi = 6.283185307179586476925286766559005768L;

// The smallest piece of the axial grading, as a fraction of the receiving
// sheet's length: ψ_s itself is continuous, only its slope has a logarithm at
// a source's end on the receiver's radius, so a piece of 1e-4 leaves 1e-12 out.
constexpr X kSmallestPiece = 1e-4L;

bool IsRing(const CoaxialElement& e) { return e.length == 0; }

CurrentSheet UnitSheet(const CoaxialElement& e) { return CurrentSheet{double(e.radius), double(e.length), double(1 / e.length)}; }

// ψ and Bρ per ampere-turn of the source at (ρ, z).
X SourcePsi(const CoaxialElement& source, X rho, X z) {
    if (IsRing(source)) return CurrentLoopPsi(source.radius, rho, z - source.centre);
    return CurrentSheetPotential(UnitSheet(source), double(rho), double(z - source.centre)).psi;
}

X SourceRadialField(const CoaxialElement& source, X rho, X z) {
    if (IsRing(source)) return CurrentLoopField(source.radius, rho, z - source.centre).bRho;
    return CurrentSheetField(UnitSheet(source), double(rho), double(z - source.centre)).bRho;
}

MutualValue SheetOnSheet(const CoaxialElement& receiver, const CoaxialElement& source) {
    const X bottom = receiver.centre - receiver.length / 2, top = receiver.centre + receiver.length / 2;
    const X apart = std::fabs(receiver.radius - source.radius);
    const std::array<Singularity, 2> ends{Singularity{source.centre - source.length / 2, apart},
                                          Singularity{source.centre + source.length / 2, apart}};
    const X flux = GradedIntegral([&](X z) { return SourcePsi(source, receiver.radius, z); }, bottom, top, ends,
                                  kSmallestPiece);
    const X scale = kTwoPi / receiver.length;
    return MutualValue{scale * flux,
                       scale * (SourcePsi(source, receiver.radius, top) - SourcePsi(source, receiver.radius, bottom))};
}

}  // namespace

bool ElementsTouch(const CoaxialElement& receiver, const CoaxialElement& source) {
    if (receiver.radius != source.radius) return false;
    if (IsRing(receiver) && IsRing(source)) return receiver.centre == source.centre;
    const CoaxialElement& ring = IsRing(receiver) ? receiver : source;
    const CoaxialElement& sheet = IsRing(receiver) ? source : receiver;
    if (!IsRing(ring)) return false;
    return std::fabs(ring.centre - sheet.centre) == sheet.length / 2;
}

MutualValue ElementMutual(const CoaxialElement& receiver, const CoaxialElement& source) {
    if (IsRing(receiver)) {
        const X b = receiver.radius, z = receiver.centre;
        return MutualValue{kTwoPi * SourcePsi(source, b, z), -kTwoPi * b * SourceRadialField(source, b, z)};
    }
    if (IsRing(source)) {
        // By reciprocity: the receiving sheet's ψ at the ring, moved with the sheet.
        const X a = source.radius, z = source.centre;
        return MutualValue{kTwoPi * SourcePsi(receiver, a, z), kTwoPi * a * SourceRadialField(receiver, a, z)};
    }
    return SheetOnSheet(receiver, source);
}

}  // namespace trazemo

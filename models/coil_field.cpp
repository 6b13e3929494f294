#include "models/coil_field.h"

#include <cmath>

#include "compute/current_loop.h"
#include "compute/current_sheet.h"
#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/ideal_solenoid.h"
#include "compute/thick_current.h"
#include "models/system_helix.h"
#include "models/winding.h"

namespace trazemo::models {

namespace {

// One coil's part of Br, Bz and |B|: each a value, the reason it has none,
// or nothing said (a part that says nothing leaves the sum without a value
// and without a reason). |B| is the sum's, unless a part says it has none.
struct Part {
    Extended bRho = 0, bZ = 0;
    Component br = Component::Of(0), bz = Component::Of(0), b = Component::Of(0);
};

Part ValuesPart(Extended bRho, Extended bZ) { return Part{bRho, bZ}; }
ThickCurrent ThickOf(const Coil& coil) {
    return ThickCurrent{coil.inner, coil.outer, coil.length, coil.AmpereTurns()};
}

// A solenoid's current sheet.
CurrentSheet SheetOfCoil(const Coil& coil) { return CurrentSheet{coil.radius, coil.length, coil.SurfaceCurrent()}; }

Part PartOf(const Coil& coil, double rho, double z) {
    const double zc = z - coil.centre;
    switch (coil.kind) {
    case CoilKind::Loop: {
        if (OnLoopWire(coil.radius, rho, zc)) {
            const Component diverges = Component::Missing(Reason::OnLoop);
            return Part{0, 0, diverges, diverges, diverges};
        }
        const LoopValues loop = CurrentLoopField(coil.radius, rho, zc);
        const Extended ampereTurns = coil.AmpereTurns();
        return ValuesPart(ampereTurns * loop.bRho, ampereTurns * loop.bZ);
    }
    case CoilKind::Solenoid: {
        const SheetField sheet = CurrentSheetField(SheetOfCoil(coil), rho, zc);
        switch (sheet.kind) {
        // Br diverges at the edge, where the closed form gives no Bz either;
        // on the sheet Br is continuous while Bz, and so |B|, has two values.
        case SheetPointKind::OnEdge: return Part{0, 0, Component::Missing(Reason::SheetEdge), {}, {}};
        case SheetPointKind::OnSheet: return Part{sheet.bRho, 0, Component::Of(0), Component::Missing(Reason::OnSheet), {}};
        case SheetPointKind::Regular: break;
        }
        return ValuesPart(sheet.bRho, sheet.bZ);
    }
    case CoilKind::Thick: {
        const ThickField thick = ThickCurrentField(ThickOf(coil), rho, zc);
        return ValuesPart(thick.bRho, thick.bZ);
    }
    }
    return {};
}

Extended PsiPart(const Coil& coil, double rho, double z) {
    const double zc = z - coil.centre;
    switch (coil.kind) {
    case CoilKind::Loop: return Extended(coil.AmpereTurns()) * CurrentLoopPsi(coil.radius, rho, zc);
    case CoilKind::Solenoid:
        return CurrentSheetPotential(SheetOfCoil(coil), rho, zc).psi;
    case CoilKind::Thick: return ThickCurrentPsi(ThickOf(coil), rho, zc);
    }
    return 0;
}

Extended IdealPart(const Coil& coil, double z) {
    const double zc = z - coil.centre;
    switch (coil.kind) {
    case CoilKind::Loop: return Extended(coil.AmpereTurns()) * LoopAxialField(coil.radius, zc);
    case CoilKind::Solenoid:
        return IdealAxialField(coil.TurnsPerMetre(), coil.current, coil.length, coil.radius, zc);
    case CoilKind::Thick: return ThickAxialField(ThickOf(coil), zc);
    }
    return 0;
}

// ψ at ρ >= 0 and z in metres.
Component PsiAt(const CoilSystem& system, double rho, double z) {
    Extended psi = 0;
    try {
        for (const Coil& coil : system.coils) {
            if (coil.kind == CoilKind::Loop && OnLoopWire(coil.radius, rho, z - coil.centre))
                return Component::Missing(Reason::OnLoop);
            psi += PsiPart(coil, rho, z);
        }
    } catch (const FloatingPointError& error) {
        return Component::Missing(ReasonOf(error.Fault()));
    }
    return Component::Finite(double(psi));
}

// The radius at which a coil's own flux is taken: inside its winding, where
// all the flux through it passes (a loop's ψ diverges on its wire).
double FluxRadius(const Coil& coil) {
    switch (coil.kind) {
    case CoilKind::Loop: return 0.95 * coil.radius;
    case CoilKind::Solenoid: return coil.radius;
    case CoilKind::Thick: return coil.inner;
    }
    return coil.radius;
}

// A part's component joined to the sum's so far: the first part without a
// value leaves the sum without one, the first reason the reason.
void Join(Component& sum, const Component& part) {
    if (!part.value && sum.value) sum = part;
    else if (!part.value && sum.reason == Reason::None) sum.reason = part.reason;
}

}  // namespace

Field SheetFieldOf(const CoilSystem& system, const PlanePoint& point) {
    const double rho = DistanceMetres(point), z = AxialMetres(point);
    Extended bRho = 0, bZ = 0;
    Component br = Component::Of(0), bz = Component::Of(0), b = Component::Of(0);
    try {
        for (const Coil& coil : system.coils) {
            const Part part = PartOf(coil, rho, z);
            bRho += part.bRho;
            bZ += part.bZ;
            Join(br, part.br);
            Join(bz, part.bz);
            Join(b, part.b);
        }
    } catch (const FloatingPointError& error) {
        return Field{{}, Component::Missing(ReasonOf(error.Fault())), {}, {}};
    }
    if (br.value) br = Component::Finite(double(bRho));
    if (bz.value) bz = Component::Finite(double(bZ));
    // |B| where both components have a value; without one, what a part says of
    // |B| itself (a loop's wire), beyond the double range with a component
    // that is, otherwise nothing (as the winding's sheet says of it).
    if (br.value && bz.value) b = Component::Finite(double(std::hypot(Extended(*br.value), Extended(*bz.value))));
    else if (b.value && (br.reason == Reason::Overflow || bz.reason == Reason::Overflow))
        b = Component::Missing(Reason::Overflow);
    else if (b.value) b = Component{};
    return Field{{}, br, bz, b};
}

std::optional<SpecProblem> SheetProblemOf(const CoilSystem& system) {
    for (const Coil& coil : system.coils)
        if (coil.kind == CoilKind::Solenoid)
            if (std::optional<SpecProblem> problem = ProblemFor(WindingOfSolenoid(coil, 0), Model::Sheet)) return problem;
    return std::nullopt;
}

Component PsiOf(const CoilSystem& system, const PlanePoint& point) {
    return PsiAt(system, DistanceMetres(point), AxialMetres(point));
}

Component PsiThrough(const CoilSystem& system, const Coil& coil) {
    return PsiAt(system, FluxRadius(coil), coil.centre);
}

Field IdealFieldOf(const CoilSystem& system, const PlanePoint& point) {
    if (point.rhoCm != 0) return Field{};
    const double z = AxialMetres(point);
    Extended bZ = 0;
    try {
        for (const Coil& coil : system.coils) bZ += IdealPart(coil, z);
    } catch (const FloatingPointError& error) {
        return Field{{}, Component::Of(0), Component::Missing(ReasonOf(error.Fault())), {}};
    }
    const Component bz = Component::Finite(double(bZ));
    return Field{{}, Component::Of(0), bz, bz.value ? Component::Finite(std::fabs(*bz.value)) : bz};
}

}  // namespace trazemo::models

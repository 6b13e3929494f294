#include "models/coil_field.h"

#include <cmath>

#include "compute/current_loop.h"
#include "compute/current_sheet.h"
#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/ideal_solenoid.h"
#include "compute/thick_current.h"

namespace trazemo::models {

namespace {

// One coil's part: each component a value or the reason it has none.
struct Part {
    Extended bRho = 0, bZ = 0;
    Reason rhoReason = Reason::None, zReason = Reason::None;
};

ThickCurrent ThickOf(const Coil& coil) {
    return ThickCurrent{coil.inner, coil.outer, coil.length, coil.AmpereTurns()};
}

// A solenoid's current sheet.
CurrentSheet SheetOfCoil(const Coil& coil) { return CurrentSheet{coil.radius, coil.length, coil.SurfaceCurrent()}; }

Part PartOf(const Coil& coil, double rho, double z) {
    const double zc = z - coil.centre;
    switch (coil.kind) {
    case CoilKind::Loop: {
        if (OnLoopWire(coil.radius, rho, zc)) return Part{0, 0, Reason::OnLoop, Reason::OnLoop};
        const LoopValues loop = CurrentLoopField(coil.radius, rho, zc);
        const Extended ampereTurns = coil.AmpereTurns();
        return Part{ampereTurns * loop.bRho, ampereTurns * loop.bZ};
    }
    case CoilKind::Solenoid: {
        const SheetField sheet = CurrentSheetField(SheetOfCoil(coil), rho, zc);
        switch (sheet.kind) {
        case SheetPointKind::OnEdge: return Part{0, 0, Reason::SheetEdge, Reason::SheetEdge};
        case SheetPointKind::OnSheet: return Part{sheet.bRho, 0, Reason::None, Reason::OnSheet};
        case SheetPointKind::Regular: break;
        }
        return Part{sheet.bRho, sheet.bZ};
    }
    case CoilKind::Thick: {
        const ThickField thick = ThickCurrentField(ThickOf(coil), rho, zc);
        return Part{thick.bRho, thick.bZ};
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

Component Summed(Extended value, Reason reason) {
    return reason == Reason::None ? Component::Finite(double(value)) : Component::Missing(reason);
}

}  // namespace

Field SheetFieldOf(const CoilSystem& system, const PlanePoint& point) {
    const double rho = DistanceMetres(point), z = AxialMetres(point);
    Extended bRho = 0, bZ = 0;
    Reason rhoReason = Reason::None, zReason = Reason::None;
    try {
        for (const Coil& coil : system.coils) {
            const Part part = PartOf(coil, rho, z);
            bRho += part.bRho;
            bZ += part.bZ;
            if (rhoReason == Reason::None) rhoReason = part.rhoReason;
            if (zReason == Reason::None) zReason = part.zReason;
        }
    } catch (const FloatingPointError& error) {
        return Field{{}, Component::Missing(ReasonOf(error.Fault())), {}, {}};
    }
    Field field{{}, Summed(bRho, rhoReason), Summed(bZ, zReason), {}};
    if (field.br.value && field.bz.value)
        field.b = Component::Finite(double(std::hypot(Extended(*field.br.value), Extended(*field.bz.value))));
    else
        field.b = Component::Missing(zReason != Reason::None ? zReason : rhoReason);
    return field;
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

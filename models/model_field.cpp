#include "models/model_field.h"

#include <cmath>

#include "compute/errors.h"
#include "compute/extended.h"
#include "models/coil_field.h"
#include "models/system_helix.h"

namespace trazemo::models {

namespace {

Field FaultField(Reason reason) { return Field{Component::Missing(reason), {}, {}, {}}; }

}  // namespace

Outcome<HelixPoint> HelixAt(const Winding& winding, const PlanePoint& at, const SumControl& control) {
    return SolenoidHelixAt(SolenoidOf(winding), winding.step, at, control);
}

Field SheetAt(const Winding& winding, const PlanePoint& at) {
    if (ProblemFor(winding, Model::Sheet)) return FaultField(Reason::InvalidOperation);
    SheetField field;
    try {
        // The sheet is symmetric about its axis: only the distance counts.
        field = CurrentSheetField(SheetOf(winding), DistanceMetres(at), AxialMetres(at));
    } catch (const FloatingPointError& error) {
        return Field{{}, Component::Missing(ReasonOf(error.Fault())), {}, {}};
    }
    switch (field.kind) {
    case SheetPointKind::OnEdge:
        return Field{{}, Component::Missing(Reason::SheetEdge), {}, {}};
    case SheetPointKind::OnSheet:
        // Br is continuous through the sheet; Bz and so |B| have two values.
        return Field{{}, Component::Finite(field.bRho), Component::Missing(Reason::OnSheet), {}};
    case SheetPointKind::Regular:
        break;
    }
    const double b = double(std::hypot(Extended(field.bRho), Extended(field.bZ)));
    return Field{{}, Component::Finite(field.bRho), Component::Finite(field.bZ), Component::Finite(b)};
}

Field IdealAt(const Winding& winding, const PlanePoint& at) { return IdealFieldOf(SystemOf(winding), at); }

Field FieldAt(Model model, const Winding& winding, const PlanePoint& at) {
    switch (model) {
    case Model::Helix: return HelixAt(winding, at).Value().field;  // nothing can stop it
    case Model::Sheet: return SheetAt(winding, at);
    case Model::Ideal: return IdealAt(winding, at);
    }
    return {};
}

}  // namespace trazemo::models

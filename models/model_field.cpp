#include "models/model_field.h"

#include <cmath>
#include <stdexcept>

#include "compute/errors.h"
#include "compute/extended.h"
#include "compute/fast_helix_field.h"
#include "compute/field_inputs.h"
#include "compute/ideal_solenoid.h"
#include "models/stop.h"

namespace trazemo::models {

namespace {

Field FaultField(Reason reason) { return Field{Component::Missing(reason), {}, {}, {}}; }

}  // namespace

// The sum's point is (0, ρ) in the winding's frame: for ρ < 0 the point at
// T = 180°. The field of a current in +z has Bφ > 0 (CylindricalComponents).
HelixPoint HelixAt(const Winding& winding, const PlanePoint& at, const SumControl& control) {
    std::function<void()> onStep;
    if (control.onStep || control.stop.stop_possible())
        onStep = [&] {
            ThrowIfStopped(control.stop);
            if (control.onStep) control.onStep();
        };
    try {
        FastSumOptions options;
        options.threads = control.threads;
        const HelixFieldResult sum = IntegrateHelixFieldFast(HelixInputsAt(winding, at), onStep, options);
        const CylindricalField f = CylindricalComponents(sum, at.rhoCm);
        return HelixPoint{Field{Component::Of(f.bt), Component::Of(f.br), Component::Of(f.bz), Component::Of(f.b)},
                          sum.samples};
    } catch (const FloatingPointError& error) {
        return HelixPoint{FaultField(ReasonOf(error.Fault())), 0};
    }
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

Field IdealAt(const Winding& winding, const PlanePoint& at) {
    if (at.rhoCm != 0) return Field{};
    const double bz = IdealAxialField(winding.turns, winding.current, Metres(winding.lengthCm),
                                      Metres(winding.radiusCm), AxialMetres(at));
    // On the axis the field is axial: Br = 0 by symmetry.
    return Field{{}, Component::Of(0), Component::Finite(bz), Component::Finite(std::fabs(bz))};
}

Field FieldAt(Model model, const Winding& winding, const PlanePoint& at, const SumControl& control) {
    switch (model) {
    case Model::Helix: return HelixAt(winding, at, control).field;
    case Model::Sheet: return SheetAt(winding, at);
    case Model::Ideal: return IdealAt(winding, at);
    }
    return {};
}

}  // namespace trazemo::models

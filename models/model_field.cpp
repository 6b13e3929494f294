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

// The sum's point is (0, Ro) in the winding's frame: for Ro < 0 the point at
// T = 180°. The field of a current in +z has Bφ > 0 (CylindricalComponents).
Outcome<HelixPoint> HelixAt(const Winding& winding, double zoCm, double roCm, const SumControl& control) {
    if (control.stop.stop_requested()) return Outcome<HelixPoint>::Stopped();
    std::function<void()> onStep;
    if (control.onStep || control.stop.stop_possible())
        onStep = [&] {
            ThrowIfStopped(control.stop);
            if (control.onStep) control.onStep();
        };
    try {
        FastSumOptions options;
        options.threads = control.threads;
        const HelixFieldResult sum = IntegrateHelixFieldFast(HelixInputsAt(winding, zoCm, roCm), onStep, options);
        const CylindricalField f = CylindricalComponents(sum, roCm);
        return Outcome<HelixPoint>::Finished(HelixPoint{
            Field{Component::Of(f.bt), Component::Of(f.br), Component::Of(f.bz), Component::Of(f.b)}, sum.samples});
    } catch (const FloatingPointError& error) {
        return Outcome<HelixPoint>::Finished(HelixPoint{FaultField(ReasonOf(error.Fault())), 0});
    } catch (const StopRequested&) {
        return Outcome<HelixPoint>::Stopped();
    }
}

Field SheetAt(const Winding& winding, double zoCm, double roCm) {
    if (ProblemFor(winding, Model::Sheet)) return FaultField(Reason::InvalidOperation);
    SheetField field;
    try {
        // The sheet is symmetric about its axis: only the distance counts.
        field = CurrentSheetField(SheetOf(winding), std::fabs(Metres(roCm)), Metres(zoCm));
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

Field IdealAt(const Winding& winding, double zoCm, double roCm) {
    if (roCm != 0) return Field{};
    const double bz = IdealAxialField(winding.turns, winding.current, Metres(winding.lengthCm),
                                      Metres(winding.radiusCm), Metres(zoCm));
    // On the axis the field is axial: Br = 0 by symmetry.
    return Field{{}, Component::Of(0), Component::Finite(bz), Component::Finite(std::fabs(bz))};
}

Field FieldAt(Model model, const Winding& winding, double zoCm, double roCm) {
    switch (model) {
    case Model::Helix: return HelixAt(winding, zoCm, roCm).Value().field;  // nothing can stop it
    case Model::Sheet: return SheetAt(winding, zoCm, roCm);
    case Model::Ideal: return IdealAt(winding, zoCm, roCm);
    }
    return {};
}

}  // namespace trazemo::models

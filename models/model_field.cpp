#include "models/model_field.h"

#include <cmath>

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
    return SheetFieldOf(SystemOf(winding), at);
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

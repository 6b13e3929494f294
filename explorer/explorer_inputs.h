#pragma once
// What the explorer computes with: the winding and the angle step of the sum
// (models::Winding, as the calculator's fields take them), or a coaxial coil
// system, the point where the probe stands (a models::PlanePoint) and the wire
// of the inductance; all of it in the one record every view is handed.

#include <QString>
#include <optional>

#include "models/coil.h"
#include "models/field_request.h"
#include "models/plane_point.h"
#include "models/winding.h"

namespace trazemo::explorer {

using models::PlanePoint;

// The inputs every view answers, as the window holds them once.
struct Inputs {
    models::Winding winding;  // the solenoid of the fields, and the helix's angle step for any system
    // A coil system instead of the winding's solenoid (the winding's step kept).
    std::optional<models::CoilSystem> system;
    PlanePoint probe;
    double wireMm = 0;  // the winding's wire, for its inductance

    bool operator==(const Inputs&) const = default;
};

// The window's inputs as it opens: the calculator's winding, the probe at the
// centre, the wire of its turns.
Inputs DefaultInputs();

// Whether two inputs have the same field: the same winding or system, the
// same step (the probe and the wire aside); and the same field at the same probe.
bool SameField(const Inputs& a, const Inputs& b);

// The request for the inputs' system, or their winding's (RequestOf), at `points`.
models::FieldRequest RequestFor(const Inputs& inputs, const models::PointSet& points, models::ModelSet models);

// The part of the inputs a field of the window sets: the winding or system
// with its step, the probe, or the wire.
enum class InputPart { Field, Probe, Wire };

// What an answer reads besides the field: every view reads the field; some
// also the probe or the wire.
struct InputsRead {
    bool probe = false;
    bool wire = false;

    bool Reads(InputPart part) const {
        return part == InputPart::Field || (part == InputPart::Probe && probe) || (part == InputPart::Wire && wire);
    }
};

// Whether an answer reading `read` is the same for both inputs.
bool SameAnswer(const Inputs& a, const Inputs& b, InputsRead read);

// The field of the winding a problem belongs to.
enum class InputField { None, Turns, Radius, Length, Current, Step };

// What is wrong with the inputs, in Spanish, and the field to mark.
struct InputsFault {
    QString text;  // empty when the inputs are valid
    InputField field = InputField::None;
};

// The models need a positive number of turns, radius and length (also in
// metres) and a finite current and surface current n·I, and the sum a
// positive step that does not make a point's sum absurdly long.
InputsFault InputsProblem(const models::Winding& inputs);

// Samples of one point's sum, 2π·n·L/step, as a real number (it may exceed
// what a counter holds).
double SamplesPerPoint(const models::Winding& inputs);

}  // namespace trazemo::explorer

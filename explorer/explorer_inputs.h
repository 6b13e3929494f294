#pragma once
// What the explorer computes with: the winding and the angle step of the sum
// (models::Winding, as the calculator's fields take them); the probe stands
// at a models::PlanePoint.

#include <QString>

#include "models/plane_point.h"
#include "models/winding.h"

namespace trazemo::explorer {

using models::PlanePoint;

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

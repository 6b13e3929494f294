#pragma once
// The explorer's texts for numbers and for the reasons a model has no value at
// a point: the profile library words them in English for its CSV, the window
// shows them in Spanish.

#include <QString>
#include <string>

#include "profile/models.h"

namespace trazemo::explorer {

// A field in tesla as millitesla with three decimals, with `separator`.
QString ShownMillitesla(double tesla, char separator);

// A coordinate or an input in the general number form, with `separator`.
QString NumberText(double value, char separator);

// The reason of a missing value in Spanish (the sheet's singular points, the
// sum's floating-point faults); other texts unchanged.
QString SpanishReason(const std::string& reason);

// A model's cell as shown: the value in mT, the reason, or "—" when the model
// says nothing there (the ideal formula off the axis, Bt of the sheet).
QString CellText(const profile::Cell& cell, char separator);

}  // namespace trazemo::explorer

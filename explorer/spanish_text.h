#pragma once
// The explorer's texts for numbers and for the components of a model's field:
// the values with the reader's decimal separator, the reasons for a missing
// value in Spanish, from the models' own table.

#include <QString>

#include "models/field.h"
#include "models/outcome.h"

namespace trazemo::explorer {

// A field in tesla as millitesla with three decimals, with `separator`.
QString ShownMillitesla(double tesla, char separator);

// The longest text a value takes in a narrow cell: "-99999.999".
constexpr int kCompactCharacters = 10;

// A field in tesla as millitesla with three decimals when that takes no more
// than kCompactCharacters, otherwise with four significant digits and an
// exponent ("4.143E10"), with `separator`.
QString CompactMillitesla(double tesla, char separator);

// A coordinate or an input in the general number form, with `separator`.
QString NumberText(double value, char separator);

// Why a value is missing, in Spanish.
QString SpanishReason(models::Reason reason);

// Why a computation failed, in Spanish, a number in it with `separator`.
QString SpanishFailure(const models::Failure& failure, char separator);

// A model's component as shown: the value in mT, the reason, or "—" when the
// model says nothing there (the ideal formula off the axis, Bt of the sheet).
QString CellText(const models::Component& component, char separator);

}  // namespace trazemo::explorer

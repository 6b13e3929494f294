#pragma once
// A field map's points as CSV, row by row as the map holds them, with the
// same column header as trazemo-profile writes for the same grid with
// --models and the map's model, and the same physical components and texts.
// Before the header, lines starting with '#' say what the file holds: the
// model, the winding, the grid and the units. The coordinates are written
// to what the grid's step resolves (short decimals), the fields with all
// their digits, so that the small values of a map's far parts keep theirs.

#include <string>

#include "models/field_map.h"

namespace trazemo::explorer {

// In the CSV format of the window's decimal mark `separator` (models/csv.h).
std::string MapCsv(const models::FieldMap& map, char separator);

// The comment lines alone, each ending in a line end.
std::string MapCsvComments(const models::FieldMap& map, char separator);

// A coordinate of a grid of spacing `step`, rounded to the decimals that
// spacing has: −45.0909090909091 at a step of 0.6 is written −45.1.
double RoundedToStep(double value, double step);

}  // namespace trazemo::explorer

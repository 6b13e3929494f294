#pragma once
// The inductance table as CSV in the format asked for (models/csv.h),
// whatever the reader's locale: trazemo-inductance writes it and the explorer
// exports it.
// One line a model, in the order of kInductanceModels, each ended by '\n'.

#include <string>

#include "models/csv.h"
#include "models/inductance.h"

namespace trazemo::models {

// model,inductance_H,rel_to_helix_pct,energy_J
std::string InductanceCsvHeader(const CsvFormat& format = {});

// The header and the six lines: six significant digits, or with `fullDigits`
// the shortest digits that tell each double apart. A refused model's line is
// its reason in English and two empty cells; with the helix refused, every
// difference from it is an empty cell. No reason holds ',' or ';'.
std::string InductanceCsv(const InductanceResult& result, bool fullDigits, const CsvFormat& format = {});

// A value's cell: six significant digits, or with `fullDigits` the shortest
// digits that tell the double apart, with the decimal separator given.
std::string InductanceCell(double value, bool fullDigits, char decimal = '.');

// The value rounded to `digits` significant digits (1 to 17), in the general
// number form with `separator`: "0.158646", "2.3E-7".
std::string SignificantText(double value, int digits, char separator);

}  // namespace trazemo::models

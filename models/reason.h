#pragma once
// Why a model has no value at a point, as a code: the command line's CSV words
// it in English (the texts it has always written), the explorer in Spanish,
// both from the one table in reason.cpp.

#include <cstdint>
#include <string>

#include "compute/errors.h"

namespace trazemo::models {

enum class Reason : std::uint8_t {
    None,              // a value, or a cell the model says nothing in (the ideal formula off the axis)
    OnSheet,           // the sheet itself: Bz (and so |B|) jumps across it
    SheetEdge,         // the sheet's edge: Br diverges there
    DivisionByZero,    // the helix sum's floating-point faults, or a value beyond the double range
    InvalidOperation,
    Overflow,
    OnLoop,            // a loop's wire: the field and the flux diverge
};

enum class Language { English, Spanish };

// The reason's words; "" for Reason::None.
const char* ReasonText(Reason reason, Language language);
// The same, as the reason a computation failed (models/outcome.h).
inline std::string FailureText(Reason reason, Language language, char) { return ReasonText(reason, language); }

// The sum's fault as a reason.
Reason ReasonOf(FloatFault fault);

}  // namespace trazemo::models

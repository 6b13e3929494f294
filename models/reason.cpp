#include "models/reason.h"

namespace trazemo::models {

namespace {

struct Words {
    Reason reason;
    const char* english;  // null: the calculator's message for the fault
    const char* spanish;
};

// The English texts are those of the CSV files; a fault is worded as the
// calculator's error box words it, so that every tool says it alike.
constexpr Words kWords[] = {
    {Reason::OnSheet, "on the current sheet: Bz jumps across it", "sobre la lámina: Bz salta al cruzarla"},
    {Reason::SheetEdge, "at the edge of the current sheet: Br diverges", "en el borde de la lámina: Br diverge"},
    {Reason::OnLoop, "on a loop's wire: the field diverges", "sobre el hilo de una espira: el campo diverge"},
    {Reason::DivisionByZero, nullptr, "división por cero en coma flotante"},
    {Reason::InvalidOperation, nullptr, "operación de coma flotante no válida"},
    {Reason::Overflow, nullptr, "desbordamiento de coma flotante"},
};

FloatFault FaultOf(Reason reason) {
    switch (reason) {
    case Reason::DivisionByZero: return FloatFault::DivisionByZero;
    case Reason::Overflow: return FloatFault::Overflow;
    default: return FloatFault::InvalidOperation;
    }
}

}  // namespace

const char* ReasonText(Reason reason, Language language) {
    for (const Words& words : kWords) {
        if (words.reason != reason) continue;
        if (language == Language::Spanish) return words.spanish;
        return words.english ? words.english : FloatFaultMessage(FaultOf(reason));
    }
    return "";
}

Reason ReasonOf(FloatFault fault) {
    switch (fault) {
    case FloatFault::DivisionByZero: return Reason::DivisionByZero;
    case FloatFault::InvalidOperation: return Reason::InvalidOperation;
    case FloatFault::Overflow: return Reason::Overflow;
    }
    return Reason::InvalidOperation;
}

}  // namespace trazemo::models

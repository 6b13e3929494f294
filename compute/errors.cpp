#include "compute/errors.h"

namespace trazemo {

ConversionError::ConversionError(std::string_view text)
    : Error("'" + std::string(text) + "' is not a valid floating point value") {}

const char* FloatFaultMessage(FloatFault fault) noexcept {
    switch (fault) {
        case FloatFault::DivisionByZero: return "Floating point division by zero";
        case FloatFault::InvalidOperation: return "Invalid floating point operation";
        case FloatFault::Overflow: return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

FloatingPointError::FloatingPointError(FloatFault fault) : Error(FloatFaultMessage(fault)), fault_(fault) {}

void RaiseFloatFault(FloatFault fault) { throw FloatingPointError(fault); }

}  // namespace trazemo

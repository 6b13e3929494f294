#pragma once
// The errors the computations raise. Each carries the message that the
// application's error box shows.

#include <stdexcept>
#include <string>
#include <string_view>

namespace trazemo {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number: "'<text>' is not a valid floating point value".
class ConversionError : public Error {
public:
    explicit ConversionError(std::string_view text);
};

enum class FloatFault { DivisionByZero, InvalidOperation, Overflow };

// "Floating point division by zero", "Invalid floating point operation" or
// "Floating point overflow".
class FloatingPointError : public Error {
public:
    explicit FloatingPointError(FloatFault fault);
    FloatFault Fault() const noexcept { return fault_; }

private:
    FloatFault fault_;
};

[[noreturn]] void RaiseFloatFault(FloatFault fault);

const char* FloatFaultMessage(FloatFault fault) noexcept;

}  // namespace trazemo

#pragma once
// The texts the program shows, as the tests expect them: the messages of the
// rejection boxes and the warning label, the errors' messages, and the error
// box's text for each (the message with its full stop).

#include <string>
#include <string_view>

namespace trazemo::expected {

// Message boxes and the warning label.
inline constexpr const char* kPone = "Pone un valor aceptable!";
inline constexpr const char* kIngresa = "Ingresa un valor aceptable!";
inline constexpr const char* kOutsidePicture = "El punto esta fuera del area del grafico";

// The errors' messages.
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kProgressBarRange = "TProgressBar property out of range";

inline std::string ConversionError(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// What the error box shows for each: the message and a full stop.
inline constexpr const char* kDivisionByZeroBox = "Floating point division by zero.";
inline constexpr const char* kOverflowBox = "Floating point overflow.";
inline constexpr const char* kInvalidOperationBox = "Invalid floating point operation.";
inline constexpr const char* kProgressBarRangeBox = "TProgressBar property out of range.";

inline std::string ConversionErrorBox(std::string_view text) { return ConversionError(text) + "."; }

}  // namespace trazemo::expected

#pragma once
// The window's numeric fields as it opens: the default solenoid, point and
// angle step, as texts. The profile tool and the benchmarks take the same
// values as their defaults.

namespace trazemo::defaults {

inline constexpr const char* kTurns = "3420";     // per metre
inline constexpr const char* kRadiusCm = "8";
inline constexpr const char* kLengthCm = "60";
inline constexpr const char* kCurrent = "1.67";   // A
inline constexpr const char* kRoCm = "0";
inline constexpr const char* kZoCm = "0";
inline constexpr const char* kStep = "0.01";      // rad

}  // namespace trazemo::defaults

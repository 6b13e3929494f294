#pragma once
// Rounding to an integer as the program does it for pixel coordinates and the
// expected sample count.

#include <cstdint>

#include "compute/extended.h"

namespace trazemo {

// Nearest integer with ties to even (136.5 gives 136), as a 64-bit integer.
// A NaN or a value outside the 64-bit range raises the invalid-operation error.
std::int64_t Round(Extended value);

// The low 32 bits of a 64-bit integer read as a signed value, as a 32-bit
// register holds it: the expected sample count and the pixel coordinates.
inline std::int32_t Low32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace trazemo

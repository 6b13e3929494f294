#pragma once
// The straightforward double-precision loop, the benchmark's third
// comparison: the sum's formula exactly as the reference writes it, but in
// plain double with std::sin and std::cos, one sample after the other on one
// thread, with no fault checks.

#include <cstdint>
#include <functional>

#include "compute/helix_field.h"

namespace trazemo::bench {

HelixFieldResult IntegrateHelixFieldDouble(const HelixSumInputs& inputs, const std::function<void()>& step);

}  // namespace trazemo::bench

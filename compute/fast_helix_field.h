#pragma once
// The fast field sum. The samples are those of the reference sum, found in
// closed form (running_angle.h); blocks of them are summed in double
// precision, in vectors (field_kernel.h) and on up to eight cores, and handed back
// in order on the calling thread, which makes the progress steps the reference
// would make by then. A block is kept only when no sample of it can fault in
// the reference and the error bound holds for it (field_error_bound.h); at the
// end the result stands only when every sum within the bound shows the same
// texts (settled_display.h). Otherwise the reference sum runs from the start,
// with the steps already made left out, and its result or fault is the answer.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "compute/helix_field.h"
#include "compute/simd_level.h"

namespace trazemo {

enum class FastSumOutcome {
    Fast,              // the fast sum's result stands
    OutsideRange,      // inputs it does not take on; the reference ran from the start
    Untrusted,         // a block where the reference could fault or the bound fails; the reference took over
    UncertainResult,   // within the bound the texts could differ, or the reference overflow at
                       // the end; the reference took over
};

const char* FastSumOutcomeName(FastSumOutcome outcome);

struct FastSumOptions {
    std::optional<SimdLevel> simd;  // default: the best this processor has
    int threads = 0;                // threads in all, the calling one included; 0: one per core,
                                    // at most eight (kMaxHelperThreads + 1, ordered_parallel.h)
};

// What a fast sum did, for tests and benchmarks.
struct FastSumReport {
    FastSumOutcome outcome = FastSumOutcome::OutsideRange;
    std::int64_t stepsBeforeReference = 0;  // steps the fast sum made itself (all of them when it stands)
    double errorBound = 0;                  // on each of Sx, Sy, Sz, when computed
    std::array<double, 3> lower{}, upper{}; // where the reference's Bx, By, Bz must lie, when computed
};

// IntegrateHelixField with a choice of vector width and threads.
HelixFieldResult IntegrateHelixFieldFast(const HelixSumInputs& inputs, const std::function<void()>& step,
                                         const FastSumOptions& options, FastSumReport* report = nullptr);

}  // namespace trazemo

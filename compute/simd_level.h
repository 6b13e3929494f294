#pragma once
// Which build of the fast sum's inner loop runs: the widest vectors this
// processor offers, or one chosen (tests and benchmarks compare them).

#include <vector>

namespace trazemo {

enum class SimdLevel {
    Portable,  // one sample at a time, any processor
    Avx2,      // four samples, AVX2 and FMA
    Avx512,    // eight samples, AVX-512F
};

const char* SimdLevelName(SimdLevel level);

// The levels this processor runs, narrowest first.
std::vector<SimdLevel> SupportedSimdLevels();

SimdLevel BestSimdLevel();

}  // namespace trazemo

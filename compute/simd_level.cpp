#include "compute/simd_level.h"

#include "compute/field_kernel.h"

namespace trazemo {

const char* SimdLevelName(SimdLevel level) {
    switch (level) {
        case SimdLevel::Portable: return "portable";
        case SimdLevel::Avx2: return "AVX2";
        case SimdLevel::Avx512: return "AVX-512";
    }
    return "portable";
}

std::vector<SimdLevel> SupportedSimdLevels() {
    std::vector<SimdLevel> levels{SimdLevel::Portable};
#if defined(__x86_64__)
    // libgcc reports AVX features only when the system also saves the wide registers.
    __builtin_cpu_init();
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (avx2) levels.push_back(SimdLevel::Avx2);
    if (avx2 && __builtin_cpu_supports("avx512f")) levels.push_back(SimdLevel::Avx512);
#endif
    return levels;
}

SimdLevel BestSimdLevel() {
    static const SimdLevel best = SupportedSimdLevels().back();
    return best;
}

FieldKernel KernelFor(SimdLevel level) {
    switch (level) {
#if defined(__x86_64__)
        case SimdLevel::Avx512: return &SumRunAvx512;
        case SimdLevel::Avx2: return &SumRunAvx2;
#endif
        default: return &SumRunPortable;
    }
}

}  // namespace trazemo

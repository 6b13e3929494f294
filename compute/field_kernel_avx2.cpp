// The fast sum's inner loop four samples at a time, for processors with AVX2
// and FMA. This file alone is compiled with -mavx2 -mfma; it includes nothing
// with inline code that other files share (field_kernel.h).

#include <immintrin.h>
#include <sleef.h>

#include <cstdint>

#include "compute/field_kernel.h"

namespace trazemo {
namespace {

struct Simd {
    using Vec = __m256d;
    using Mask = __m256d;  // all ones in the lanes that count
    static constexpr int kWidth = 4;

    static Vec Zero() { return _mm256_setzero_pd(); }
    static Vec Set1(double x) { return _mm256_set1_pd(x); }
    static Vec Load(const double* p) { return _mm256_load_pd(p); }
    static void Store(double* p, Vec v) { _mm256_store_pd(p, v); }
    static Vec Add(Vec x, Vec y) { return _mm256_add_pd(x, y); }
    static Vec Mul(Vec x, Vec y) { return _mm256_mul_pd(x, y); }
    static Vec Div(Vec x, Vec y) { return _mm256_div_pd(x, y); }
    static Vec Sqrt(Vec x) { return _mm256_sqrt_pd(x); }
    static Vec Min(Vec x, Vec y) { return _mm256_min_pd(x, y); }
    static Vec MulAdd(Vec x, Vec y, Vec z) { return _mm256_fmadd_pd(x, y, z); }      // x y + z
    static Vec MulSub(Vec x, Vec y, Vec z) { return _mm256_fmsub_pd(x, y, z); }      // x y - z
    static Vec NegMulAdd(Vec x, Vec y, Vec z) { return _mm256_fnmadd_pd(x, y, z); }  // z - x y
    static Vec NegMulSub(Vec x, Vec y, Vec z) { return _mm256_fnmsub_pd(x, y, z); }  // -x y - z
    static Mask FirstLanes(int count) {
        return _mm256_cmp_pd(_mm256_set_pd(3, 2, 1, 0), _mm256_set1_pd(count), _CMP_LT_OQ);
    }
    static Vec Select(Mask m, Vec x, Vec y) { return _mm256_blendv_pd(y, x, m); }
    static void SinCos(Vec x, Vec& sine, Vec& cosine) {
        const Sleef___m256d_2 sc = Sleef_sincosd4_u10avx2(x);
        sine = sc.x;
        cosine = sc.y;
    }
};

}  // namespace
}  // namespace trazemo

namespace trazemo {
#include "compute/field_kernel_body.h"

void SumRunAvx2(const FieldKernelInputs& inputs, const AngleRun& run, std::int64_t first, std::int64_t last,
                AngleTable& table, FieldPartialSums& sums) {
    SumRun(inputs, run, first, last, table, sums);
}

}  // namespace trazemo

// The fast sum's inner loop eight samples at a time, for processors with
// AVX-512F. This file alone is compiled with -mavx512f; it includes nothing
// with inline code that other files share (field_kernel.h).

#include <immintrin.h>
#include <sleef.h>

#include <cstdint>

#include "compute/field_kernel.h"

namespace trazemo {
namespace {

struct Simd {
    using Vec = __m512d;
    using Mask = __mmask8;
    static constexpr int kWidth = 8;

    static Vec Zero() { return _mm512_setzero_pd(); }
    static Vec Set1(double x) { return _mm512_set1_pd(x); }
    static Vec Load(const double* p) { return _mm512_load_pd(p); }
    static void Store(double* p, Vec v) { _mm512_store_pd(p, v); }
    static Vec Add(Vec x, Vec y) { return _mm512_add_pd(x, y); }
    static Vec Mul(Vec x, Vec y) { return _mm512_mul_pd(x, y); }
    static Vec Div(Vec x, Vec y) { return _mm512_div_pd(x, y); }
    static Vec Sqrt(Vec x) { return _mm512_sqrt_pd(x); }
    static Vec Min(Vec x, Vec y) { return _mm512_min_pd(x, y); }
    static Vec MulAdd(Vec x, Vec y, Vec z) { return _mm512_fmadd_pd(x, y, z); }      // x y + z
    static Vec MulSub(Vec x, Vec y, Vec z) { return _mm512_fmsub_pd(x, y, z); }      // x y - z
    static Vec NegMulAdd(Vec x, Vec y, Vec z) { return _mm512_fnmadd_pd(x, y, z); }  // z - x y
    static Vec NegMulSub(Vec x, Vec y, Vec z) { return _mm512_fnmsub_pd(x, y, z); }  // -x y - z
    static Mask FirstLanes(int count) { return static_cast<Mask>((1u << count) - 1u); }
    static Vec Select(Mask m, Vec x, Vec y) { return _mm512_mask_blend_pd(m, y, x); }
    static void SinCos(Vec x, Vec& sine, Vec& cosine) {
        const Sleef___m512d_2 sc = Sleef_sincosd8_u10avx512f(x);
        sine = sc.x;
        cosine = sc.y;
    }
};

}  // namespace
}  // namespace trazemo

namespace trazemo {
#include "compute/field_kernel_body.h"

void SumRunAvx512(const FieldKernelInputs& inputs, const AngleRun& run, std::int64_t first, std::int64_t last,
                  AngleTable& table, FieldPartialSums& sums) {
    SumRun(inputs, run, first, last, table, sums);
}

}  // namespace trazemo

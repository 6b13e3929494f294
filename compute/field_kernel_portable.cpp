// The fast sum's inner loop one sample at a time, for any processor.

#include <sleef.h>

#include <cstdint>

#include "compute/field_kernel.h"

namespace trazemo {
namespace {

// No fused operations here: each product and sum is rounded on its own.
struct Simd {
    using Vec = double;
    using Mask = bool;
    static constexpr int kWidth = 1;

    static Vec Zero() { return 0; }
    static Vec Set1(double x) { return x; }
    static Vec Load(const double* p) { return *p; }
    static void Store(double* p, Vec v) { *p = v; }
    static Vec Add(Vec x, Vec y) { return x + y; }
    static Vec Mul(Vec x, Vec y) { return x * y; }
    static Vec Div(Vec x, Vec y) { return x / y; }
    static Vec Sqrt(Vec x) { return __builtin_sqrt(x); }
    static Vec Min(Vec x, Vec y) { return y < x ? y : x; }
    static Vec MulAdd(Vec x, Vec y, Vec z) { return x * y + z; }
    static Vec MulSub(Vec x, Vec y, Vec z) { return x * y - z; }
    static Vec NegMulAdd(Vec x, Vec y, Vec z) { return z - x * y; }
    static Vec NegMulSub(Vec x, Vec y, Vec z) { return -(x * y) - z; }
    static Mask FirstLanes(int count) { return count > 0; }
    static Vec Select(Mask m, Vec x, Vec y) { return m ? x : y; }
    static void SinCos(Vec x, Vec& sine, Vec& cosine) {
        const Sleef_double2 sc = Sleef_sincos_u10(x);
        sine = sc.x;
        cosine = sc.y;
    }
};

}  // namespace
}  // namespace trazemo

namespace trazemo {
#include "compute/field_kernel_body.h"

void SumRunPortable(const FieldKernelInputs& inputs, const AngleRun& run, std::int64_t first, std::int64_t last,
                    AngleTable& table, FieldPartialSums& sums) {
    SumRun(inputs, run, first, last, table, sums);
}

}  // namespace trazemo

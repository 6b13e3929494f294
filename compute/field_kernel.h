#pragma once
// The inner loop of the fast sum: the contributions of a stretch of samples
// of one angle run, in double precision, several samples at a time. There is
// one build of it per instruction set (field_kernel_*.cpp), chosen at run time
// (simd_level.h). This header holds plain records only, with no inline code,
// because those files are compiled for instruction sets that the rest of the
// program must not pick up.
//
// Sine and cosine come from SLEEF (1.0-ulp functions) through the angle
// addition cos(b + j*delta) = cos b cos(j delta) - sin b sin(j delta): SLEEF
// evaluates the start angle b of every stretch of kAngleTableSize samples and,
// once per run, the table of j*delta. Both angles are exact doubles whose sum
// is exactly the sample's angle, so the identity is exact and only roundings
// remain (field_error_bound.h).

#include <cstdint>

#include "compute/angle_run.h"
#include "compute/simd_level.h"

namespace trazemo {

// The formula's factors for one sum, in double.
struct FieldKernelInputs {
    double a;               // winding radius
    double x0, y0, z0;      // the point
    double aStep;           // a * dTheta
    double pitchStep;       // p * dTheta / 2pi
    double heightPerAngle;  // p / 2pi
};

// What a stretch of samples adds up to.
struct FieldPartialSums {
    double Sx, Sy, Sz;      // the sums of the contributions dl x R / r^3
    double inverseCubes;    // the sum of 1 / r^3
    double inverseSquares;  // the sum of 1 / r^2
    double nearest;         // the smallest r; +infinity for no samples
};

constexpr int kAngleTableSize = 512;
constexpr int kAngleTablePadding = 8;  // one vector beyond the end, for the last partial vector

// cos(j delta), sin(j delta) and j delta for j < length: one per thread,
// rebuilt when the run's delta changes.
struct AngleTable {
    alignas(64) double cosines[kAngleTableSize + kAngleTablePadding];
    alignas(64) double sines[kAngleTableSize + kAngleTablePadding];
    alignas(64) double offsets[kAngleTableSize + kAngleTablePadding];
    double delta;
    int length;  // 0: empty
};

// Adds samples first..last-1 (sample indices) of `run` to `sums`; uses and
// refreshes `table`.
using FieldKernel = void (*)(const FieldKernelInputs& inputs, const AngleRun& run, std::int64_t first,
                             std::int64_t last, AngleTable& table, FieldPartialSums& sums);

void SumRunPortable(const FieldKernelInputs&, const AngleRun&, std::int64_t, std::int64_t, AngleTable&,
                    FieldPartialSums&);
// The inner loop of a supported level (simd_level.cpp).
FieldKernel KernelFor(SimdLevel level);

#if defined(__x86_64__)
void SumRunAvx2(const FieldKernelInputs&, const AngleRun&, std::int64_t, std::int64_t, AngleTable&,
                FieldPartialSums&);
void SumRunAvx512(const FieldKernelInputs&, const AngleRun&, std::int64_t, std::int64_t, AngleTable&,
                  FieldPartialSums&);
#endif

}  // namespace trazemo

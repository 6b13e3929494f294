// The body of the fast sum's inner loop, written once for every instruction
// set. Each field_kernel_<set>.cpp defines `Simd` (its vector type and
// operations, with SinCos from SLEEF) and then includes this file; everything
// here has internal linkage, so nothing compiled for one instruction set is
// shared with another file.
//
// One sample, as in the reference sum (the bracket dl x R, then over r^3):
//   theta = b + j delta, c = cos theta, s = sin theta
//   R = (x0 - a c, y0 - a s, z0 - theta p / 2pi), r = |R|, w = 1 / (r^2 r)
//   dBx = (a c dTheta Rz - p dTheta / 2pi Ry) w
//   dBy = (a s dTheta Rz + p dTheta / 2pi Rx) w
//   dBz = (-a s dTheta Ry - a c dTheta Rx) w
// MulAdd and its kin may be fused (one rounding instead of two); the error
// bound counts every operation as rounded, which covers both.

#ifndef TRAZEMO_FIELD_KERNEL_BODY_H
#define TRAZEMO_FIELD_KERNEL_BODY_H

namespace {

using Vec = Simd::Vec;
constexpr int kWidth = Simd::kWidth;

std::int64_t Smaller(std::int64_t x, std::int64_t y) { return x < y ? x : y; }

// Fills the table for `delta` up to `length` entries (rounded up to whole
// vectors); the padding holds the angle 0.
void BuildAngleTable(AngleTable& table, double delta, int length) {
    const int filled = (length + kWidth - 1) / kWidth * kWidth;
    for (int j = 0; j < filled; j += kWidth) {
        alignas(64) double offsets[kWidth];
        for (int lane = 0; lane < kWidth; ++lane) offsets[lane] = static_cast<double>(j + lane) * delta;
        Vec sine, cosine;
        Simd::SinCos(Simd::Load(offsets), sine, cosine);
        Simd::Store(table.offsets + j, Simd::Load(offsets));
        Simd::Store(table.sines + j, sine);
        Simd::Store(table.cosines + j, cosine);
    }
    for (int j = filled; j < kAngleTableSize + kAngleTablePadding; ++j) {
        table.offsets[j] = 0;
        table.sines[j] = 0;
        table.cosines[j] = 1;
    }
    table.delta = delta;
    table.length = length;
}

struct Accumulators {
    Vec Sx = Simd::Zero(), Sy = Simd::Zero(), Sz = Simd::Zero();
    Vec inverseCubes = Simd::Zero(), inverseSquares = Simd::Zero();
    Vec nearest = Simd::Set1(__builtin_inf());
};

struct Factors {
    explicit Factors(const FieldKernelInputs& in)
        : a(Simd::Set1(in.a)), x0(Simd::Set1(in.x0)), y0(Simd::Set1(in.y0)), z0(Simd::Set1(in.z0)),
          aStep(Simd::Set1(in.aStep)), pitchStep(Simd::Set1(in.pitchStep)),
          heightPerAngle(Simd::Set1(in.heightPerAngle)) {}
    Vec a, x0, y0, z0, aStep, pitchStep, heightPerAngle;
};

// Samples b + j delta for 0 <= j < length, with cos b and sin b given.
inline void SumStretch(const Factors& f, const AngleTable& table, double base, double baseCos, double baseSin,
                       int length, Accumulators& acc) {
    const Vec b = Simd::Set1(base), cb = Simd::Set1(baseCos), sb = Simd::Set1(baseSin);
    const Vec one = Simd::Set1(1.0);
    for (int j = 0; j < length; j += kWidth) {
        const Vec ct = Simd::Load(table.cosines + j), st = Simd::Load(table.sines + j);
        const Vec c = Simd::MulSub(cb, ct, Simd::Mul(sb, st));  // cos(b + j delta)
        const Vec s = Simd::MulAdd(sb, ct, Simd::Mul(cb, st));  // sin(b + j delta)
        const Vec theta = Simd::Add(b, Simd::Load(table.offsets + j));

        const Vec Rx = Simd::NegMulAdd(f.a, c, f.x0);
        const Vec Ry = Simd::NegMulAdd(f.a, s, f.y0);
        const Vec Rz = Simd::NegMulAdd(theta, f.heightPerAngle, f.z0);
        const Vec r2 = Simd::MulAdd(Rx, Rx, Simd::MulAdd(Ry, Ry, Simd::Mul(Rz, Rz)));
        const Vec r = Simd::Sqrt(r2);
        Vec w = Simd::Div(one, Simd::Mul(r2, r));
        Vec counted = r;  // r where the lane is a sample of the stretch

        const Vec ac = Simd::Mul(f.aStep, c), as = Simd::Mul(f.aStep, s);
        const Vec Nx = Simd::MulSub(ac, Rz, Simd::Mul(f.pitchStep, Ry));
        const Vec Ny = Simd::MulAdd(as, Rz, Simd::Mul(f.pitchStep, Rx));
        const Vec Nz = Simd::NegMulSub(as, Ry, Simd::Mul(ac, Rx));

        if (j + kWidth > length) {  // the last vector is partly beyond the stretch
            const Simd::Mask inside = Simd::FirstLanes(length - j);
            w = Simd::Select(inside, w, Simd::Zero());
            counted = Simd::Select(inside, r, Simd::Set1(__builtin_inf()));
        }
        acc.Sx = Simd::MulAdd(Nx, w, acc.Sx);
        acc.Sy = Simd::MulAdd(Ny, w, acc.Sy);
        acc.Sz = Simd::MulAdd(Nz, w, acc.Sz);
        acc.inverseCubes = Simd::Add(acc.inverseCubes, w);
        acc.inverseSquares = Simd::MulAdd(w, r, acc.inverseSquares);
        acc.nearest = Simd::Min(acc.nearest, counted);
    }
}

// The lanes added in order, so that a result never depends on timing.
double LaneSum(Vec v) {
    alignas(64) double lanes[kWidth];
    Simd::Store(lanes, v);
    double sum = lanes[0];
    for (int lane = 1; lane < kWidth; ++lane) sum += lanes[lane];
    return sum;
}

double LaneMin(Vec v) {
    alignas(64) double lanes[kWidth];
    Simd::Store(lanes, v);
    double least = lanes[0];
    for (int lane = 1; lane < kWidth; ++lane) least = lanes[lane] < least ? lanes[lane] : least;
    return least;
}

void SumRun(const FieldKernelInputs& inputs, const AngleRun& run, std::int64_t first, std::int64_t last,
            AngleTable& table, FieldPartialSums& sums) {
    const int tableLength = static_cast<int>(Smaller(kAngleTableSize, run.count));
    if (table.length < tableLength || table.delta != run.delta) BuildAngleTable(table, run.delta, tableLength);

    const Factors factors(inputs);
    Accumulators acc;
    const std::int64_t end = last - run.first;
    // kWidth stretches at a time, so that their start angles share one SinCos.
    for (std::int64_t i = first - run.first; i < end; i += std::int64_t{kWidth} * kAngleTableSize) {
        alignas(64) double bases[kWidth], baseSines[kWidth], baseCosines[kWidth];
        for (int k = 0; k < kWidth; ++k) {
            const std::int64_t start = i + std::int64_t{k} * kAngleTableSize;
            bases[k] = run.theta + static_cast<double>(start < end ? start : i) * run.delta;
        }
        Vec sine, cosine;
        Simd::SinCos(Simd::Load(bases), sine, cosine);
        Simd::Store(baseSines, sine);
        Simd::Store(baseCosines, cosine);
        for (int k = 0; k < kWidth; ++k) {
            const std::int64_t start = i + std::int64_t{k} * kAngleTableSize;
            if (start >= end) break;
            const int length = static_cast<int>(Smaller(kAngleTableSize, end - start));
            SumStretch(factors, table, bases[k], baseCosines[k], baseSines[k], length, acc);
        }
    }
    sums.Sx += LaneSum(acc.Sx);
    sums.Sy += LaneSum(acc.Sy);
    sums.Sz += LaneSum(acc.Sz);
    sums.inverseCubes += LaneSum(acc.inverseCubes);
    sums.inverseSquares += LaneSum(acc.inverseSquares);
    const double nearest = LaneMin(acc.nearest);
    sums.nearest = nearest < sums.nearest ? nearest : sums.nearest;
}

}  // namespace

#endif

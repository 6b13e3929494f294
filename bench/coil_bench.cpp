// Coil systems: a thick coil's field and flux function per point on one core,
// and the mutual and own inductances of thick coils.
// The points fill the ρ–z plane around a thick coil (4 to 6 cm, 3 cm long, the
// size of a teaching lab's short coil) out to 15 cm: inside its bore, in its
// winding, beside and beyond it.
//
//   build/bench/coil_bench

#include <benchmark/benchmark.h>

#include <vector>

#include "compute/thick_current.h"
#include "models/coil_inductance.h"

namespace {

using namespace trazemo;

struct Point {
    double rho = 0, z = 0;  // m
};

const ThickCurrent kThick{0.04, 0.06, 0.03, 500 * 1.5};

// A 100 × 200 grid over 0 <= ρ <= 15 cm, −15 cm <= z <= 15 cm.
const std::vector<Point>& Points() {
    static const std::vector<Point> points = [] {
        std::vector<Point> made;
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j < 200; ++j) made.push_back({0.0015 * i + 0.00013, -0.15 + 0.0015 * j + 0.00007});
        return made;
    }();
    return points;
}

void BM_ThickFieldOnePointAtATime(benchmark::State& state) {
    const auto& points = Points();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ThickCurrentField(kThick, points[i].rho, points[i].z));
        if (++i == points.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThickFieldOnePointAtATime);

void BM_ThickPsiOnePointAtATime(benchmark::State& state) {
    const auto& points = Points();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ThickCurrentPsi(kThick, points[i].rho, points[i].z));
        if (++i == points.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThickPsiOnePointAtATime);

models::Coil ThickCoil(double centre) {
    models::Coil coil;
    coil.kind = models::CoilKind::Thick;
    coil.inner = 0.09, coil.outer = 0.11, coil.length = 0.02, coil.turns = 300, coil.centre = centre, coil.current = 1;
    return coil;
}

// A Helmholtz pair of thick coils (10 cm mean radius, 2 × 2 cm section) at spacing R.
void BM_MutualOfTwoThickCoils(benchmark::State& state) {
    const models::Coil lower = ThickCoil(-0.05), upper = ThickCoil(0.05);
    for (auto _ : state) benchmark::DoNotOptimize(models::MutualInductanceOf(lower, upper));
}
BENCHMARK(BM_MutualOfTwoThickCoils)->Unit(benchmark::kMillisecond);

void BM_OwnInductanceOfAThickCoil(benchmark::State& state) {
    const models::Coil coil = ThickCoil(0);
    for (auto _ : state) benchmark::DoNotOptimize(models::SelfInductanceOf(coil));
}
BENCHMARK(BM_OwnInductanceOfAThickCoil)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The exact current sheet's field and potential: points per second on one
// core, one point after the other, and with the batch form on every core.
// The points fill the ρ–z plane around the window's default coil (radius
// 8 cm, length 60 cm), out to 1 m, so that near, far, inside and outside
// points all count; the far zone (the multipole series) starts at 2.5 m.
//
//   build/bench/current_sheet_bench

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "compute/current_sheet.h"
#include "compute/current_sheet_batch.h"

namespace {

using namespace trazemo;

const CurrentSheet kSheet{0.08, 0.6, 3420 * 1.67};

// A 200 × 500 grid over 0 <= ρ <= 1 m, −1 m <= z <= 1 m.
std::vector<SheetPoint> Grid() {
    std::vector<SheetPoint> points;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 500; ++j) points.push_back({0.005 * i + 0.0013, -1 + 0.004 * j + 0.0007});
    return points;
}

const std::vector<SheetPoint>& Points() {
    static const std::vector<SheetPoint> points = Grid();
    return points;
}

void BM_FieldOnePointAtATime(benchmark::State& state) {
    const auto& points = Points();
    std::size_t i = 0;
    for (auto _ : state) {
        const SheetPoint& p = points[i];
        benchmark::DoNotOptimize(CurrentSheetField(kSheet, p.rho, p.z));
        if (++i == points.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FieldOnePointAtATime);

void BM_PotentialOnePointAtATime(benchmark::State& state) {
    const auto& points = Points();
    std::size_t i = 0;
    for (auto _ : state) {
        const SheetPoint& p = points[i];
        benchmark::DoNotOptimize(CurrentSheetPotential(kSheet, p.rho, p.z));
        if (++i == points.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PotentialOnePointAtATime);

// The whole grid (100,000 points) with the batch form; the argument is the
// number of threads, 0 for one per core. Wall-clock time.
void BM_FieldBatch(benchmark::State& state) {
    const auto& points = Points();
    for (auto _ : state) benchmark::DoNotOptimize(CurrentSheetFieldBatch(kSheet, points, int(state.range(0))));
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.size()));
}
BENCHMARK(BM_FieldBatch)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PotentialBatch(benchmark::State& state) {
    const auto& points = Points();
    for (auto _ : state) benchmark::DoNotOptimize(CurrentSheetPotentialBatch(kSheet, points, int(state.range(0))));
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.size()));
}
BENCHMARK(BM_PotentialBatch)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The fit of the exact current sheet to a lab's 1,000 points, as
// `trazemo-profile --measured FILE --fit ...` makes it: made-up points along
// the axis of the default winding (its current 3 % off, its middle 1.7 cm
// from the scale's zero, a background of 0.045 mT, noise of 0.01 mT), fitted
// from the default current with the current, offset and background free,
// with those and the length and radius (each a pass more per step: their
// derivatives are differences), and with the current alone. Goal: under 50 ms.
//
//   build/bench/measurement_fit_bench

#include <benchmark/benchmark.h>

#include <random>

#include "models/field_run.h"
#include "models/measurement_fit.h"
#include "models/model_field.h"

namespace {

namespace models = trazemo::models;

models::MeasurementTable Lab(int count) {
    models::Winding truth = models::DefaultWinding();
    truth.current *= 1.03;
    std::mt19937_64 random(42);
    std::normal_distribution<double> noise(0, 0.01);
    models::MeasurementTable table;
    table.hasUncertainty = true;
    const models::Axis zo = models::Axis::Range(-45, 45, count);
    for (int i = 0; i < count; ++i) {
        const double z = zo.Value(i);
        const double bz = *models::SheetAt(truth, {.rhoCm = 0, .zCm = z - 1.7}).bz.value * 1000 + 0.045 + noise(random);
        table.points.push_back({z, 0, bz, 0.01, i + 2});
    }
    return table;
}

void FitSheet(benchmark::State& state, models::FitChoice free) {
    const models::MeasurementTable table = Lab(int(state.range(0)));
    const models::FitRequest request{models::DefaultWinding(), models::Model::Sheet, free};
    int iterations = 0, passes = 0;
    models::FitControl control;
    control.onProgress = [&](int pass, std::int64_t, std::int64_t) { passes = pass; };
    for (auto _ : state) {
        const models::FitOutcome outcome = models::FitMeasurements(table, request, control);
        if (!outcome.result) {
            state.SkipWithError("the fit failed");
            return;
        }
        iterations = outcome.result->iterations;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["solver_iterations"] = iterations;
    state.counters["passes"] = passes;  // over the points, each the sheet at every point
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FitSheetCurrentOffsetBackground(benchmark::State& state) { FitSheet(state, {true, true, true}); }
BENCHMARK(BM_FitSheetCurrentOffsetBackground)
    ->Arg(1000)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_FitSheetWithGeometry(benchmark::State& state) { FitSheet(state, {true, true, true, true, true}); }
BENCHMARK(BM_FitSheetWithGeometry)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_FitSheetCurrent(benchmark::State& state) { FitSheet(state, {true, false, false}); }
BENCHMARK(BM_FitSheetCurrent)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// One pass of the fit: the sheet at the 1,000 points, through the one pipeline.
void BM_SheetAtThePoints(benchmark::State& state) {
    const models::MeasurementTable table = Lab(1000);
    const models::Winding winding = models::DefaultWinding();
    const double ro = double(state.range(0));
    for (auto _ : state)
        models::ComputeFieldsAt(
            winding, models::ModelSet::Only(models::Model::Sheet), 1000,
            [&](std::int64_t i) { return models::PlanePoint{.rhoCm = ro, .zCm = table.points[std::size_t(i)].at.zCm}; }, {},
            [&](std::int64_t, const models::FieldPoint& point) { benchmark::DoNotOptimize(point); });
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SheetAtThePoints)->Arg(0)->Arg(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

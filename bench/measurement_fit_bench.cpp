// The fit of the exact current sheet to a lab's 1,000 points, as
// `trazemo-profile --measured FILE --fit ...` makes it: made-up points along
// the axis of the default winding (its current 3 % off, its middle 1.7 cm
// from the scale's zero, a background of 0.045 mT, noise of 0.01 mT), fitted
// from the default current with the current, offset and background free,
// with those and the length and radius (each a pass more per step: their
// derivatives are differences), and with the current alone; and a Helmholtz
// pair's current, offset and spacing (its coils built 0.9·R apart, fitted from
// R) to 1,000 points of its sheets. Goal: under 50 ms.
//
//   build/bench/measurement_fit_bench

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <random>

#include "models/coil_field.h"
#include "models/coil_spec.h"
#include "models/field_run.h"
#include "models/measurement_fit.h"
#include "models/model_field.h"

namespace {

namespace models = trazemo::models;

// Points along the axis from `fromCm` to `toCm`: the field `bzMilliTesla`
// at Zo − 1.7 cm, a background of 0.045 mT and Gaussian noise of `noise` mT,
// each with that uncertainty.
models::MeasurementTable Points(int count, double fromCm, double toCm, double noise,
                                const std::function<double(double zCm)>& bzMilliTesla) {
    std::mt19937_64 random(42);
    std::normal_distribution<double> gauss(0, noise);
    models::MeasurementTable table;
    table.hasUncertainty = true;
    const models::Axis zo = models::Axis::Range(fromCm, toCm, count);
    for (int i = 0; i < count; ++i) {
        const double z = zo.Value(i);
        table.points.push_back({{.zCm = z}, bzMilliTesla(z - 1.7) + 0.045 + gauss(random), noise, i + 2});
    }
    return table;
}

// The default winding, its current 3 % off, from -45 to 45 cm, noise 0.01 mT.
models::MeasurementTable Lab(int count) {
    models::Winding truth = models::DefaultWinding();
    truth.current *= 1.03;
    return Points(count, -45, 45, 0.01, [&](double z) { return *models::SheetAt(truth, {.rhoCm = 0, .zCm = z}).bz.value * 1000; });
}

// A Helmholtz pair of 10 cm and 100 turns a coil at `current`, its coils
// `spacingCm` apart or the preset's R.
models::CoilSystem Helmholtz(double current, std::optional<double> spacingCm) {
    models::CoilSpec spec;
    spec.kind = models::SpecKind::Helmholtz;
    spec.radius = 10;
    spec.turns = 100;
    spec.spacing = spacingCm;
    return models::SystemOf({spec}, current);
}

// The pair 9 cm apart at 1.3 A, from -30 to 30 cm, noise 0.002 mT.
models::MeasurementTable PairLab(int count) {
    const models::CoilSystem truth = Helmholtz(1.3, 9);
    return Points(count, -30, 30, 0.002, [&](double z) {
        return *models::SheetFieldOf(truth, models::PlanePoint{.zCm = z}).bz.value * 1000;
    });
}

void Fit(benchmark::State& state, const models::MeasurementTable& table, const models::FitRequest& request) {
    int iterations = 0, passes = 0;
    models::FitControl control;
    control.onProgress = [&](int pass, std::int64_t, std::int64_t) { passes = pass; };
    for (auto _ : state) {
        const models::Outcome<models::FitResult> outcome = models::FitMeasurements(table, request, control);
        if (!outcome.IsFinished()) {
            state.SkipWithError("the fit failed");
            return;
        }
        iterations = outcome.Value().iterations;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["solver_iterations"] = iterations;
    state.counters["passes"] = passes;  // over the points, each the sheet at every point
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FitSheet(benchmark::State& state, models::FitChoice free) {
    Fit(state, Lab(int(state.range(0))), {models::DefaultWinding(), models::Model::Sheet, free});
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

// The spacing's derivative is a difference too: a pass of the pair's two
// loops over the points per step more.
void BM_FitHelmholtzSpacing(benchmark::State& state) {
    models::Winding start = models::DefaultWinding();
    start.current = 1;
    models::FitChoice free{true, true, true};
    free.spacing = true;
    Fit(state, PairLab(int(state.range(0))), {start, models::Model::Sheet, free, Helmholtz(1, std::nullopt)});
}
BENCHMARK(BM_FitHelmholtzSpacing)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// One pass of the fit: the sheet at the 1,000 points, through the one pipeline.
void BM_SheetAtThePoints(benchmark::State& state) {
    const models::MeasurementTable table = Lab(1000);
    const models::Winding winding = models::DefaultWinding();
    const double ro = double(state.range(0));
    for (auto _ : state)
        if (!models::ComputeFieldsAt(
            models::SystemOf(winding), winding.step, models::ModelSet::Only(models::Model::Sheet), 1000,
            [&](std::int64_t i) { return models::PlanePoint{.rhoCm = ro, .zCm = table.points[std::size_t(i)].at.zCm}; }, {},
            [&](std::int64_t, const models::FieldPoint& point) { benchmark::DoNotOptimize(point); }).IsFinished()) state.SkipWithError("the pass did not finish");
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SheetAtThePoints)->Arg(0)->Arg(3)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

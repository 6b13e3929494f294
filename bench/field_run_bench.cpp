// The one pipeline over points, as trazemo-profile and the explorer run it:
//   - an 81-point helix sweep along the axis at the window's default fields,
//     the points spread over every core;
//   - a 1,000,000-point sweep of the exact current sheet written as CSV with
//     the window's three decimals (and with all digits), into memory: what
//     `trazemo-profile --models sheet --ro 5 --zo -50:50:1000000` does less
//     the writing to its output.
// Reports the wall-clock time ("Time") and the whole process's CPU time.
//
//   build/bench/field_run_bench

#include <benchmark/benchmark.h>

#include <string>

#include "models/csv.h"
#include "models/field_run.h"

namespace {

namespace models = trazemo::models;

void BM_AxialHelixSweep81Points(benchmark::State& state) {
    models::FieldRequest request = models::RequestOf(models::DefaultWinding(),
                                                     {models::Axis::Range(-40, 40, 81), models::Axis::At(0)},
                                                     models::ModelSet::Only(models::Model::Helix));
    int faults = 0;
    for (auto _ : state) {
        if (!models::ComputeFields(request, {}, [&](std::int64_t, const models::FieldPoint& point) {
            faults += !point.helix.bt.value;
            benchmark::DoNotOptimize(point);
        }).IsFinished()) state.SkipWithError("the run did not finish");
    }
    if (faults != 0) state.SkipWithError("a point's sum faulted");
    state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_AxialHelixSweep81Points)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_SheetSweepCsvMillionPoints(benchmark::State& state) {
    constexpr int kPoints = 1000000;
    const models::FieldRequest request = models::RequestOf(models::DefaultWinding(),
                                                           {models::Axis::Range(-50, 50, kPoints), models::Axis::At(5)},
                                                           models::ModelSet::Only(models::Model::Sheet));
    const models::CsvColumns columns{request.models, false, state.range(0) != 0};
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string csv = models::CsvHeader(columns) + '\n';
        if (!models::ComputeFields(request, {}, [&](std::int64_t, const models::FieldPoint& point) {
            models::AppendCsvLine(csv, columns, point);
            csv += '\n';
            // As the tool writes it out in chunks, so that memory stays small.
            if (csv.size() >= (1 << 16)) {
                bytes += csv.size();
                benchmark::DoNotOptimize(csv.data());
                csv.clear();
            }
        }).IsFinished()) state.SkipWithError("the run did not finish");
        bytes += csv.size();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.SetBytesProcessed(std::int64_t(bytes));
}
BENCHMARK(BM_SheetSweepCsvMillionPoints)
    ->ArgName("full_digits")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// trazemo-profile's work: an 81-point sweep along the axis at the window's
// default fields, the points spread over every core. Reports the wall-clock
// time ("Time") and the whole process's CPU time ("CPU"): with every core at
// work the CPU time is the wall-clock time times the number of cores.
//
//   build/bench/profile_bench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "profile/profile_options.h"
#include "profile/profile_run.h"

namespace {

using trazemo::profile::ComputeProfile;
using trazemo::profile::PointResult;
using trazemo::profile::ProfileOptions;

void BM_AxialSweep81Points(benchmark::State& state) {
    ProfileOptions options;  // the window's defaults
    options.zo = {-40, 40, 81, true};
    const auto threads = static_cast<unsigned>(state.range(0));
    int faults = 0;
    for (auto _ : state) {
        ComputeProfile(options, threads, [&](int, const PointResult& point) {
            faults += !point.field;
            benchmark::DoNotOptimize(point);
        });
    }
    if (faults != 0) state.SkipWithError("a point's sum faulted");
    state.SetItemsProcessed(state.iterations() * 81);
}

}  // namespace

BENCHMARK(BM_AxialSweep81Points)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

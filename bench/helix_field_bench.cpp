// The field sum three ways, in one run: the reference (extended precision,
// one sample after the other), the fast sum, and a straightforward double
// loop; on the window's default fields at its step of 0.01 rad and at 0.0001
// rad. Ends with the ratios and whether the fast sum showed the reference's
// texts. Wall-clock times: the fast sum uses every core.
//
//   build/bench/helix_field_bench
//   build/bench/helix_field_bench --benchmark_filter=fast   (only the fast sums)

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include "bench/double_loop.h"
#include "bench/ratio_reporter.h"
#include "compute/fast_helix_field.h"
#include "compute/field_inputs.h"
#include "compute/helix_field.h"
#include "compute/number_text.h"
#include "compute/simd_level.h"
#include "compute/window_defaults.h"

namespace {

using namespace trazemo;

// The integration's inputs for the window's default fields, as Calcular makes
// them from the texts.
HelixSumInputs WindowDefaults(double dTheta) {
    auto field = [](const char* text) { return ConvertFieldText(text, '.'); };
    return HelixSumInputsAsTyped(field(defaults::kTurns), field(defaults::kRadiusCm), field(defaults::kLengthCm),
                                 field(defaults::kCurrent), field(defaults::kRoCm), field(defaults::kZoCm), dTheta);
}

const double kSteps[] = {0.01, 0.0001};

std::string StepName(double dTheta) { return dTheta == 0.01 ? "0.01" : "0.0001"; }

// What each kind of sum showed, for the check at the end.
struct Shown {
    std::array<std::string, 3> texts;
    std::int64_t samples = 0;
    int steps = 0;
    bool operator==(const Shown&) const = default;
};
std::map<std::string, Shown> shown;

void Record(const std::string& name, const HelixFieldResult& result, int steps) {
    auto text = [](double tesla) { return MilliteslaText(tesla, '.'); };
    shown[name] = {{text(result.By), text(result.Bz), text(result.B)}, result.samples, steps};
}

void Reference(benchmark::State& state, double dTheta) {
    const HelixSumInputs in = WindowDefaults(dTheta);
    HelixFieldResult result;
    int steps = 0;
    for (auto _ : state) {
        steps = 0;
        result = IntegrateHelixFieldReference(in,
                                              [&steps] { ++steps; });
        benchmark::DoNotOptimize(result);
    }
    Record("reference/" + StepName(dTheta), result, steps);
}

void DoubleLoop(benchmark::State& state, double dTheta) {
    const HelixSumInputs in = WindowDefaults(dTheta);
    HelixFieldResult result;
    for (auto _ : state) {
        result = bench::IntegrateHelixFieldDouble(in,
                                                  [] {});
        benchmark::DoNotOptimize(result);
    }
}

void Fast(benchmark::State& state, double dTheta, FastSumOptions options, std::string name) {
    const HelixSumInputs in = WindowDefaults(dTheta);
    HelixFieldResult result;
    FastSumReport report;
    int steps = 0;
    for (auto _ : state) {
        steps = 0;
        result = IntegrateHelixFieldFast(in,
                                         [&steps] { ++steps; }, options, &report);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(FastSumOutcomeName(report.outcome));
    Record(name, result, steps);
}

// What starting and joining one thread costs, as the fast sum does per call.
void ThreadStartJoin(benchmark::State& state) {
    for (auto _ : state) {
        std::thread thread([] {});
        thread.join();
    }
}

// Milliseconds of wall-clock time.
template <class... Args>
benchmark::internal::Benchmark* Sum(const std::string& name, Args&&... args) {
    return benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void Register() {
    const int cores = std::max(1u, std::thread::hardware_concurrency());
    for (const double dTheta : kSteps) {
        const std::string step = StepName(dTheta);
        const bool slow = dTheta < 0.01;
        Sum("reference/" + step, Reference, dTheta)->Iterations(slow ? 1 : 3);
        Sum("double_loop/" + step, DoubleLoop, dTheta)->Iterations(slow ? 2 : 20);
        Sum("fast/" + step, Fast, dTheta, FastSumOptions{}, "fast/" + step);
        // The same with one thread, and with the narrower vector builds.
        FastSumOptions oneThread;
        oneThread.threads = 1;
        Sum("fast_1_thread/" + step, Fast, dTheta, oneThread, "fast_1_thread/" + step);
        for (const SimdLevel level : SupportedSimdLevels()) {
            if (level == BestSimdLevel()) continue;
            FastSumOptions narrower;
            narrower.simd = level;
            narrower.threads = cores;
            const std::string name = std::string("fast_") + SimdLevelName(level) + "/" + step;
            Sum(name, Fast, dTheta, narrower, name);
        }
    }
    benchmark::RegisterBenchmark("thread_start_join", ThreadStartJoin)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

void PrintRatios(const bench::RatioReporter& reporter) {
    std::printf("\nBest wall-clock times; %s vectors, %u cores.\n", SimdLevelName(BestSimdLevel()),
                std::thread::hardware_concurrency());
    for (const double dTheta : kSteps) {
        const std::string step = StepName(dTheta);
        const auto fast = reporter.BestSeconds("fast/" + step);
        const auto loop = reporter.BestSeconds("double_loop/" + step);
        const auto reference = reporter.BestSeconds("reference/" + step);
        if (!fast) continue;
        std::printf("step %s rad: fast %.3f ms", step.c_str(), *fast * 1e3);
        if (loop) std::printf(", double loop %.1f ms (%.1fx)", *loop * 1e3, *loop / *fast);
        if (reference) std::printf(", reference %.1f ms (%.0fx)", *reference * 1e3, *reference / *fast);
        std::printf("\n");

        const auto referenceShown = shown.find("reference/" + step);
        if (referenceShown == shown.end()) continue;
        for (const auto& [name, seen] : shown) {
            if (name.rfind("fast", 0) != 0 || name.substr(name.find('/') + 1) != step) continue;
            std::printf("  %-22s %s the reference's texts, samples and steps\n", name.c_str(),
                        seen == referenceShown->second ? "shows" : "DIFFERS FROM");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Register();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

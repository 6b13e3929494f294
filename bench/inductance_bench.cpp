// The winding's inductance at the calculator's defaults (3420 turns/m, 8 cm,
// 60 cm: 2,052 turns, a wire of 90 % of the pitch):
//   - the helix's regularised Neumann integral alone, to 1e-9 (goal: under
//     20 ms on one core; it runs on the calling thread only);
//   - the six models, as the explorer's tab computes them;
//   - trazemo-inductance in-process, from its arguments to its CSV;
//   - the real trazemo-inductance, started and waited for (goal: under 0.25 s).
// Wall-clock times.
//
//   build/bench/inductance_bench

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QStringList>
#include <cmath>
#include <fcntl.h>
#include <sstream>

#include "inductance/inductance_tool.h"
#include "models/helix_inductance.h"
#include "models/inductance.h"

extern char** environ;

namespace {

namespace models = trazemo::models;

void BM_HelixInductanceDefaultWinding(benchmark::State& state) {
    const models::HelixWire wire{0.08, 1 / 3420.0, 3420 * 0.6, 0.9 / 3420};
    double henries = 0;
    for (auto _ : state) {
        henries = models::HelixInductance(wire).Value();
        benchmark::DoNotOptimize(henries);
    }
    if (!(std::fabs(henries / 0.158646140175 - 1) < 1e-9)) state.SkipWithError("not the default winding's helix");
    state.counters["turns"] = wire.turns;
}
BENCHMARK(BM_HelixInductanceDefaultWinding)->UseRealTime()->Unit(benchmark::kMillisecond);

// The windings that took minutes before each piece's error was bounded: the
// calculator's turns on radii of 1 and 0.5 mm (a/p of 3.4 and 1.7), a very
// fine pitch on a wide coil, an open pitch of thin wire; each under the 50 ms
// budget on one core and within the time predicted for it (predicted_ms).
void BM_HelixInductanceHardWindings(benchmark::State& state) {
    const models::HelixWire wires[] = {
        {0.001, 1 / 3420.0, 3420 * 0.6, 0.9 / 3420},
        {0.0005, 1 / 3420.0, 3420 * 0.6, 0.9 / 3420},
        {1, 1e-6, 1800, 0.9e-6},
        {1e-4, 0.01, 1000, 1e-5},
    };
    const models::HelixWire& wire = wires[state.range(0)];
    double henries = 0;
    for (auto _ : state) {
        henries = models::HelixInductance(wire).Value();
        benchmark::DoNotOptimize(henries);
    }
    if (!(henries > 0)) state.SkipWithError("no inductance");
    state.counters["turns"] = wire.turns;
    state.counters["predicted_ms"] = models::PredictedSeconds(wire) * 1000;
}
BENCHMARK(BM_HelixInductanceHardWindings)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SixModelsDefaultWinding(benchmark::State& state) {
    const models::InductanceRequest request = models::DefaultInductanceRequest();
    for (auto _ : state) {
        const models::Outcome<models::InductanceResult> outcome = models::ComputeInductance(request);
        if (!outcome.IsFinished()) state.SkipWithError("refused");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_SixModelsDefaultWinding)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CommandInProcess(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out, err;
        if (trazemo::inductance::RunInductanceTool({QStringLiteral("trazemo-inductance")}, out, err) != 0)
            state.SkipWithError("the command failed");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CommandInProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

// The program as its users start it, its output thrown away.
void BM_CommandAsAProcess(benchmark::State& state) {
    char program[] = TRAZEMO_INDUCTANCE_PROGRAM;
    char* argv[] = {program, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("trazemo-inductance did not run to success");
    }
    posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_CommandAsAProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The map of a Helmholtz pair of thick coils (inner 9 cm, outer 11 cm, 2 cm
// long, 300 turns each, 1 A) by the sheet model, on the 121 × 181 grid Ro
// −20..20 cm by Zo −18..18 cm: the grid's field through the one pipeline on
// every core, the picture alone (colours, the system's field lines, the
// coils' sections, axes), and both as trazemo-profile --coil ... --plot makes
// them. The goal is below 0.3 s for both.
//
//   build/bench/coil_map_bench
//   TRAZEMO_MAP_PICTURE=/tmp/pair.png build/bench/coil_map_bench   # also saves the picture timed

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "models/coil_spec_text.h"
#include "models/field_map.h"
#include "models/field_run.h"
#include "plot/field_map_plot.h"
#include "tests/plot/map_picture.h"

namespace {

using trazemo::plot::tests::MapImage;
using trazemo::plot::tests::WriteMap;

using namespace trazemo::plot;
namespace models = trazemo::models;

const models::PointSet kGrid{models::Axis::Range(-18, 18, 181), models::Axis::Range(-20, 20, 121)};

models::CoilSystem Pair() {
    const models::SpecReading reading =
        models::ReadCoilSpec("helmholtz,inner=9,outer=11,length=2,turns=300", 1);
    return models::SystemOf({*reading.spec}, 1);
}

models::FieldMap PairMap() {
    const models::CoilSystem system = Pair();
    models::FieldMap map{system, kGrid, models::Model::Sheet, {}, std::nullopt, models::DefaultWinding().step};
    map.fields.reserve(std::size_t(kGrid.Count()));
    // The sheet of a valid system, with no stop to ask for: both finish (Value() throws otherwise).
    models::ComputeFields(
        models::FieldRequest{system, kGrid, models::ModelSet::Only(models::Model::Sheet), models::DefaultWinding().step},
        {},
        [&](std::int64_t, const models::FieldPoint& point) { map.fields.push_back(point.sheet); })
        .Value();
    models::AddCentre(map).Value();
    return map;
}

void BM_ThickPairGrid(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PairMap());
    state.SetItemsProcessed(state.iterations() * kGrid.Count());
}
BENCHMARK(BM_ThickPairGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThickPairPicture(benchmark::State& state) {
    const models::FieldMap map = PairMap();
    for (auto _ : state) benchmark::DoNotOptimize(MapImage(map, {}));
}
BENCHMARK(BM_ThickPairPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThickPairMapAndPicture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MapImage(PairMap(), {}));
}
BENCHMARK(BM_ThickPairMapAndPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (const QString file = qEnvironmentVariable("TRAZEMO_MAP_PICTURE"); !file.isEmpty()) {
        QString error;
        if (!WriteMap(PairMap(), {}, file, error)) {
            std::fputs((error + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

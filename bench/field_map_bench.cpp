// The field map of the window's default winding (the current sheet), on the
// 121 × 181 grid Ro −20..20 cm by Zo −45..45 cm: the grid's field on every
// core, the picture alone (colours, field lines, winding, axes),
// and both together as trazemo-profile would make them; then the helix sum
// over the same grid at the window's step, every point one fast sum, the
// points spread over every core (once: it takes seconds).
//
//   build/bench/field_map_bench
//   TRAZEMO_MAP_PICTURE=/tmp/map.png build/bench/field_map_bench   # also saves the picture timed

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "models/field_map.h"
#include "plot/field_map_plot.h"
#include "tests/plot/map_picture.h"

namespace {

using trazemo::plot::tests::MapImage;
using trazemo::plot::tests::WriteMap;

using namespace trazemo::plot;
namespace models = trazemo::models;

const models::Winding kDefault{3420, 8, 60, 1.67, 0.01};  // the window's step
const models::PointSet kGrid{models::Axis::Range(-45, 45, 181), models::Axis::Range(-20, 20, 121)};

MapPlotOptions Options() {
    MapPlotOptions options;
    options.uniformityPercent = 1;
    return options;
}

models::FieldMap SheetMap() { return models::ComputeFieldMap(kDefault, kGrid, models::Model::Sheet, {}).Value(); }

void BM_SheetGrid(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SheetMap());
    state.SetItemsProcessed(state.iterations() * kGrid.Count());
}
BENCHMARK(BM_SheetGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Picture(benchmark::State& state) {
    const models::FieldMap map = SheetMap();
    for (auto _ : state) benchmark::DoNotOptimize(MapImage(map, Options()));
}
BENCHMARK(BM_Picture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapAndPicture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MapImage(SheetMap(), Options()));
}
BENCHMARK(BM_MapAndPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HelixGrid(benchmark::State& state) {
    long long missing = 0;
    for (auto _ : state) {
        const models::FieldMap map = models::ComputeFieldMap(kDefault, kGrid, models::Model::Helix, {}).Value();
        for (const models::Field& field : map.fields) missing += !field.Whole();
        benchmark::DoNotOptimize(map);
    }
    state.counters["missing"] = double(missing);
    state.SetItemsProcessed(state.iterations() * kGrid.Count());
}
BENCHMARK(BM_HelixGrid)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (const QString file = qEnvironmentVariable("TRAZEMO_MAP_PICTURE"); !file.isEmpty()) {
        QString error;
        if (!WriteMap(SheetMap(), Options(), file, error)) {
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

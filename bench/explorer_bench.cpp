// The explorer's answer to an input change on its map: the sheet's grid of
// the new winding and its picture redrawn in the map's widget, at the size
// the window opens with. It should take under 100 ms. Also the parts alone:
// the grid, and the picture of an unchanged grid.
//
//   build/bench/explorer_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "explorer/explorer_window.h"
#include "explorer/map_region.h"
#include "explorer/map_tab.h"
#include "explorer/map_view.h"
#include "models/field_map.h"
#include "plot/field_map_plot.h"

namespace {

namespace models = trazemo::models;

using namespace trazemo::explorer;

// The window as it opens; the radius alternates, so that every change is one.
struct OpenWindow {
    OpenWindow() : window('.') {
        window.resize(1180, 760);
        window.show();
    }
    ExplorerWindow window;
};

void BM_SheetMapAfterAnInputChange(benchmark::State& state) {
    OpenWindow open;
    MapTab& tab = *open.window.mapTab();
    Inputs inputs = DefaultInputs();
    const QSize size = tab.view()->size();
    for (auto _ : state) {
        inputs.winding.radiusCm = inputs.winding.radiusCm == 8 ? 8.5 : 8;
        tab.SetInputs(inputs);
        benchmark::DoNotOptimize(tab.view()->grab());
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK(BM_SheetMapAfterAnInputChange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SheetGridAlone(benchmark::State& state) {
    const models::Winding inputs = models::DefaultWinding();
    const trazemo::models::PointSet grid = MapGridFor(inputs, kSheetPointsAlongLonger);
    for (auto _ : state)
        benchmark::DoNotOptimize(trazemo::models::ComputeFieldMap(inputs, grid, trazemo::models::Model::Sheet, {}));
    state.counters["points"] = double(grid.Count());
}
BENCHMARK(BM_SheetGridAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PictureAlone(benchmark::State& state) {
    OpenWindow open;
    MapView& view = *open.window.mapTab()->view();
    const trazemo::models::FieldMap map = *view.Map();
    const trazemo::plot::MapPlotOptions options = view.Options();
    for (auto _ : state) {
        view.SetMap(map, options);
        benchmark::DoNotOptimize(view.grab());
    }
}
BENCHMARK(BM_PictureAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Reading a lab's table of 1,000,000 points (the most a table may hold), as
// `trazemo-profile --measured FILE` and the explorer's "Cargar medidas…" read
// it: the program's own columns with commas, and a Spanish spreadsheet's file
// with units to convert (sep=;, metres and gauss, decimal commas, quoted
// cells, a separator ending each line). Goal: under a second each, about the
// time the table's CSV takes to write.
//
//   build/bench/measurement_table_bench

#include <benchmark/benchmark.h>

#include <string>

#include "compute/number_text.h"
#include "models/measurement_table.h"

namespace {

namespace models = trazemo::models;

constexpr int kPoints = 1000000;

// A point's cells: positions from −45 to 45 cm, fields of a few mT.
std::string Table(bool spreadsheet) {
    std::string text = spreadsheet ? "sep=;\r\n\"position_m\";\"B_gauss\";\"u\";\r\n" : "zo_cm,ro_cm,bz_mT,u_mT\n";
    for (int i = 0; i < kPoints; ++i) {
        const double zoCm = -45 + 90.0 * i / (kPoints - 1), milliTesla = 6.9 - 0.001 * (i % 997);
        if (spreadsheet)
            text += trazemo::FloatToText(zoCm / 100, ',') + ";\"" + trazemo::FloatToText(milliTesla * 10, ',') +
                    "\";0,1;\r\n";
        else
            text += trazemo::FloatToText(zoCm, '.') + ",0," + trazemo::FloatToText(milliTesla, '.') + ",0.01\n";
    }
    return text;
}

void Read(benchmark::State& state, bool spreadsheet) {
    const std::string text = Table(spreadsheet);
    for (auto _ : state) {
        const models::TableReading reading = models::ReadMeasurementText(text, "lab.csv");
        if (!reading.table || reading.table->points.size() != std::size_t(kPoints)) {
            state.SkipWithError("refused");
            break;
        }
        benchmark::DoNotOptimize(reading.table->points.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_ReadPlainTable(benchmark::State& state) { Read(state, false); }
void BM_ReadSpreadsheetTable(benchmark::State& state) { Read(state, true); }

}  // namespace

BENCHMARK(BM_ReadPlainTable)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSpreadsheetTable)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

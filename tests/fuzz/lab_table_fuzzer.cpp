// Fuzz target: the reader of a lab's table of measured points, which takes
// files written by spreadsheets and by hand.
//
// Input: the file's bytes.
//
// Properties:
//  - exactly one of a table and a refusal comes back;
//  - a refusal names a line of the file (0 for the file as a whole) and gives
//    a reason in both languages;
//  - a table holds between one point and the most points a table may hold,
//    every value finite, an uncertainty above zero exactly when the table has
//    one, and line numbers that rise and stay within the file.
// Crashes, hangs, leaks and allocations beyond libFuzzer's limits are caught by
// libFuzzer and the sanitizers themselves.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "models/measurement_table.h"
#include "tests/fuzz/fuzz_check.h"

namespace trazemo::fuzz {
namespace {

using models::Measurement;
using models::MeasurementTable;
using models::TableReading;

std::int64_t LineCount(std::string_view bytes) {
    return std::int64_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

std::string Summary(const TableReading& reading) {
    if (reading.error) return "refused: " + models::TableErrorText(*reading.error, models::Language::English);
    if (reading.table) return "a table of " + std::to_string(reading.table->points.size()) + " points";
    return "neither a table nor a refusal";
}

void CheckTable(const MeasurementTable& table, std::string_view bytes) {
    const auto context = [&] { return "input " + Quoted(bytes); };
    if (table.points.empty()) Fail("a table holds at least one point", context());
    if (std::int64_t(table.points.size()) > models::kMaxMeasuredPoints)
        Fail("a table holds no more than the most points allowed", context());
    const std::int64_t lines = LineCount(bytes);
    std::int64_t previousLine = 0;
    for (const Measurement& point : table.points) {
        const std::string where = context() + ", point of line " + std::to_string(point.line);
        if (!std::isfinite(point.at.zCm) || !std::isfinite(point.at.rhoCm) || !std::isfinite(point.milliTesla) ||
            !std::isfinite(point.uncertaintyMilliTesla))
            Fail("every value of a table is finite", where);
        if (table.hasUncertainty != (point.uncertaintyMilliTesla > 0))
            Fail("an uncertainty above zero exactly when the table has one", where);
        if (point.line <= previousLine || point.line > lines)
            Fail("the points' lines rise and lie within the file", where);
        previousLine = point.line;
    }
}

void CheckRefusal(const models::TableError& error, std::string_view bytes) {
    const std::string english = models::TableErrorText(error, models::Language::English);
    const std::string spanish = models::TableErrorText(error, models::Language::Spanish);
    const std::string context = "input " + Quoted(bytes) + ", refusal " + Quoted(english);
    if (error.line < 0 || error.line > LineCount(bytes)) Fail("a refusal names a line of the file", context);
    if (error.file != "lab.csv") Fail("a refusal names the file", context);
    if (english.empty() || spanish.empty() || english == spanish)
        Fail("a refusal gives its reason in English and in Spanish", context);
}

}  // namespace
}  // namespace trazemo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trazemo::fuzz;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const TableReading reading = trazemo::models::ReadMeasurementText(bytes, "lab.csv");
    if (reading.table.has_value() == reading.error.has_value())
        Fail("exactly one of a table and a refusal", "input " + Quoted(bytes) + ": " + Summary(reading));
    if (reading.table) CheckTable(*reading.table, bytes);
    if (reading.error) CheckRefusal(*reading.error, bytes);
    return 0;
}

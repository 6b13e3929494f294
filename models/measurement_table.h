#pragma once
// A lab's table of measured field values, as a spreadsheet writes it: a
// header row names the columns, zo_cm (required), ro_cm (default 0; a negative
// Ro is the point at T = 180°), exactly one measured quantity out of bz_mT,
// br_mT and b_mT, and optionally u_mT, each point's standard uncertainty. The
// separator is the header line's: a tab, else a semicolon, else a comma; with a
// tab or a semicolon a number may have a decimal comma. Lines starting with '#'
// and blank lines are skipped; UTF-8 with or without a byte-order mark; LF or
// CRLF line ends. A bad line refuses the whole table, with the line's number
// and the reason in English (the command line) or Spanish (the explorer).

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/reason.h"

namespace trazemo::models {

// The most points a table may hold.
inline constexpr std::int64_t kMaxMeasuredPoints = 1000000;

enum class MeasuredQuantity : std::uint8_t { Bz, Br, B };

// The quantity's column name in a table: "bz_mT", "br_mT" or "b_mT".
const char* QuantityColumn(MeasuredQuantity quantity);

struct Measurement {
    double zoCm = 0, roCm = 0;
    double milliTesla = 0;
    double uncertaintyMilliTesla = 0;  // above 0 when the table has u_mT, else 0
    std::int64_t line = 0;             // the line of the file it was read from, from 1
};

struct MeasurementTable {
    MeasuredQuantity quantity = MeasuredQuantity::Bz;
    bool hasUncertainty = false;
    std::vector<Measurement> points;  // in the file's order, at least one
};

enum class TableProblem : std::uint8_t {
    CannotRead,     // the file cannot be opened or read
    NotANumber,     // text where a number belongs, or a number beyond the double range
    TwoSeparators,  // two decimal separators in one number
    MissingCell,    // fewer cells than the header names, or an empty one
    ExtraCell,      // more cells than the header names
    UncertaintyNotPositive,
    UnknownColumn,
    RepeatedColumn,
    NoZoColumn,
    NoMeasuredColumn,
    TwoMeasuredColumns,
    EmptyTable,     // no header, or a header and no points
    TooManyPoints,  // beyond kMaxMeasuredPoints
};

struct TableError {
    std::string file;
    std::int64_t line = 0;  // 0: the file as a whole
    TableProblem problem = TableProblem::CannotRead;
    std::string text;  // the cell or column at fault, when there is one
};

// "FILE, line N: REASON" in English, "FILE, línea N: MOTIVO" in Spanish.
std::string TableErrorText(const TableError& error, Language language);

// The table, or why it is refused: exactly one of the two.
struct TableReading {
    std::optional<MeasurementTable> table;
    std::optional<TableError> error;
};

// `fileName` is what the errors call the file.
TableReading ReadMeasurementTable(std::istream& input, const std::string& fileName);
TableReading ReadMeasurementText(std::string_view text, const std::string& fileName);
TableReading ReadMeasurementFile(const std::string& path);

}  // namespace trazemo::models

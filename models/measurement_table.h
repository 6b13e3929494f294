#pragma once
// A lab's table of measured field values, as a spreadsheet writes it: a
// header row names the columns (models/lab_columns.h), each with its unit:
// the axial position (required: zo_cm, "z (cm)", "position_m" …), the radial
// distance (default 0; a negative Ro is the point at T = 180°), exactly one
// measured quantity, Bz, Br or |B| ("bz_mT", "B (G)", "campo_uT" …), and
// optionally each point's standard uncertainty in the field's unit or its
// own. Every value is converted once, here, to cm and mT.
//
// The separator is named by a first line "sep=;", else it is the header's: a
// tab, else a semicolon, else a comma. A cell in double quotes may hold the
// separator; a number may have a decimal comma where the separator or the
// quotes leave it whole. Empty cells after the last column (a separator ending
// every line) are read past. Lines starting with '#', blank lines and lines
// of empty cells are skipped; UTF-8 with or without a byte-order mark; LF or
// CRLF line ends. A bad line refuses the whole table, with the line's number
// and the reason in English (the command line) or Spanish (the explorer).

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/plane_point.h"
#include "models/reason.h"

namespace trazemo::models {

// The most points a table may hold.
inline constexpr std::int64_t kMaxMeasuredPoints = 1000000;

enum class MeasuredQuantity : std::uint8_t { Bz, Br, B };

// The quantity's column name in a table: "bz_mT", "br_mT" or "b_mT".
const char* QuantityColumn(MeasuredQuantity quantity);

struct Measurement {
    PlanePoint at;
    double milliTesla = 0;
    double uncertaintyMilliTesla = 0;  // above 0 when the table has an uncertainty column, else 0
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
    PositionUnit,   // a position or radius column whose unit cannot be told
    FieldUnit,      // a field or uncertainty column whose unit cannot be told
    OpenQuote,      // a quoted cell not closed by the line's end
    LineTooLong,    // beyond kMaxTableLineBytes
};

// The longest line read; a longer one (other than a comment) refuses the table.
inline constexpr std::size_t kMaxTableLineBytes = 4096;

struct TableError {
    std::string file;
    std::int64_t line = 0;  // 0: the file as a whole
    TableProblem problem = TableProblem::CannotRead;
    std::string text;  // the cell or column at fault, when there is one
};

// "FILE, line N: REASON" in English, "FILE, línea N: MOTIVO" in Spanish.
std::string TableErrorText(const TableError& error, Language language);

// The largest origin taken, in cm either way (10 km): Zo − origin then stays
// within the double range for every Zo a table holds.
inline constexpr double kMaxOriginCm = 1e6;

// The table with every point's Zo moved by the file's position of the
// winding's middle, `originCm` (within ±kMaxOriginCm): Zo − originCm. The
// fit's offset is then counted from that origin.
MeasurementTable WithOrigin(const MeasurementTable& table, double originCm);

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

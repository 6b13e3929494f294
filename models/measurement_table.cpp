#include "models/measurement_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "compute/extended.h"
#include "compute/number_text.h"
#include "models/lab_columns.h"
#include "models/spreadsheet_line.h"

namespace trazemo::models {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The cell or column at fault as the message quotes it: at most 60 bytes,
// never cutting a UTF-8 character.
std::string Quoted(std::string_view text) {
    std::size_t size = std::min<std::size_t>(text.size(), 60);
    if (size < text.size())
        while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    return std::string(text.substr(0, size));
}

MeasuredQuantity QuantityOf(LabColumnKind kind) {
    return kind == LabColumnKind::FieldBr  ? MeasuredQuantity::Br
           : kind == LabColumnKind::FieldB ? MeasuredQuantity::B
                                           : MeasuredQuantity::Bz;
}

// The next line without its end into `buffer`, at most kMaxTableLineBytes
// of it (`tooLong` tells there was more, read past): a hostile file never
// makes a large line. Nothing at the input's end.
std::optional<std::string_view> NextLine(std::istream& input, std::array<char, kMaxTableLineBytes + 2>& buffer,
                                         bool& tooLong) {
    tooLong = false;
    input.getline(buffer.data(), std::streamsize(buffer.size()));
    const std::streamsize read = input.gcount();
    if (input.eof()) {  // the last line, without its end
        if (read == 0) return std::nullopt;
        return std::string_view(buffer.data(), std::size_t(read));
    }
    if (input.fail()) {  // more than the buffer holds: the rest of the line read past
        tooLong = true;
        input.clear();
        input.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return std::string_view(buffer.data(), std::size_t(read));
    }
    return std::string_view(buffer.data(), std::size_t(read - 1));  // without the '\n' read
}

// Reads the lines one by one, so that a large file is never held whole.
class TableReader {
public:
    explicit TableReader(std::string file) : file_(std::move(file)) {}

    TableReading Read(std::istream& input) {
        auto buffer = std::make_unique<std::array<char, kMaxTableLineBytes + 2>>();
        bool tooLong = false;
        while (const std::optional<std::string_view> line = NextLine(input, *buffer, tooLong)) {
            ++lineNumber_;
            std::string_view text = *line;
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            if (lineNumber_ == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
            const std::string_view content = Trimmed(text);
            if (content.empty() || content.front() == '#') continue;
            if (tooLong) return Fail(TableProblem::LineTooLong, lineNumber_);
            if (!separator_) {
                if ((separator_ = DeclaredSeparator(content))) continue;
                separator_ = SeparatorOf(content);
            }
            if (!SplitCells(text, *separator_, cells_)) return Fail(TableProblem::OpenQuote, lineNumber_);
            // A spreadsheet's separator ending each line, or its empty columns beyond the table's.
            while (!cells_.empty() && cells_.back().empty()) cells_.pop_back();
            if (cells_.empty()) continue;  // a row of empty cells
            if (!(columns_.empty() ? ReadHeader() : ReadPoint())) return Refused();
        }
        if (input.bad()) return Fail(TableProblem::CannotRead, 0);
        if (columns_.empty() || table_.points.empty())
            return Fail(TableProblem::EmptyTable, std::max<std::int64_t>(lineNumber_, 1));
        return TableReading{std::move(table_), std::nullopt};
    }

    TableReading Fail(TableProblem problem, std::int64_t line, std::string_view text = {}) {
        error_ = TableError{file_, line, problem, Quoted(text)};
        return Refused();
    }

private:
    TableReading Refused() { return TableReading{std::nullopt, error_}; }

    bool Problem(TableProblem problem, std::string_view text = {}) {
        Fail(problem, lineNumber_, text);
        return false;
    }

    bool Has(LabColumnKind kind) const {
        return std::any_of(columns_.begin(), columns_.end(), [kind](const LabColumn& c) { return c.kind == kind; });
    }

    bool ReadHeader() {
        std::optional<LabColumn> measured;
        for (const std::string& name : cells_) {
            const LabColumnReading reading = ReadLabColumn(name);
            if (reading.problem) {
                switch (*reading.problem) {
                case LabColumnProblem::UnknownName: return Problem(TableProblem::UnknownColumn, name);
                case LabColumnProblem::PositionUnit: return Problem(TableProblem::PositionUnit, name);
                case LabColumnProblem::FieldUnit: return Problem(TableProblem::FieldUnit, name);
                }
            }
            const LabColumn column = *reading.column;
            if (IsField(column.kind)) {
                if (measured) return Problem(TableProblem::TwoMeasuredColumns, name);
                measured = column;
            } else if (column.kind != LabColumnKind::Derived && Has(column.kind)) {
                return Problem(TableProblem::RepeatedColumn, name);
            }
            columns_.push_back(column);
        }
        if (!Has(LabColumnKind::Position)) return Problem(TableProblem::NoZoColumn);
        if (!measured) return Problem(TableProblem::NoMeasuredColumn);
        // An uncertainty that names no unit is in the field's.
        for (LabColumn& column : columns_)
            if (!column.scale) column.scale = measured->scale;
        table_.quantity = QuantityOf(measured->kind);
        table_.hasUncertainty = Has(LabColumnKind::Uncertainty);
        return true;
    }

    // A number in the general form, with '.' or ',' as its decimal mark,
    // times the column's unit scale: computed in extended precision and
    // rounded once, so that 0.025 m is the double nearest 2.5 cm.
    bool Number(std::string_view cell, UnitScale scale, double& value) {
        if (cell.empty()) return Problem(TableProblem::MissingCell);
        const std::size_t marks = std::count(cell.begin(), cell.end(), '.') + std::count(cell.begin(), cell.end(), ',');
        if (marks > 1) return Problem(TableProblem::TwoSeparators, cell);
        // The number routine also takes a lone separator for 0: a measurement has a digit.
        const bool digit = std::any_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
        const std::optional<Extended> parsed =
            digit ? TextToExtended(NormalizeDecimalSeparator(cell, '.'), '.') : std::nullopt;
        const double scaled = parsed ? double(*parsed * scale.numerator / scale.denominator) : 0;
        if (!parsed || !std::isfinite(scaled)) return Problem(TableProblem::NotANumber, cell);
        value = scaled;
        return true;
    }

    bool ReadPoint() {
        if (std::int64_t(table_.points.size()) == kMaxMeasuredPoints) return Problem(TableProblem::TooManyPoints);
        // Cells may be missing at the end only where they are read past.
        if (std::any_of(columns_.begin() + std::ptrdiff_t(std::min(cells_.size(), columns_.size())), columns_.end(),
                        [](const LabColumn& c) { return c.kind != LabColumnKind::Derived; }))
            return Problem(TableProblem::MissingCell);
        if (cells_.size() > columns_.size()) return Problem(TableProblem::ExtraCell, cells_[columns_.size()]);
        Measurement point;
        point.line = lineNumber_;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const LabColumn& column = columns_[i];
            if (column.kind == LabColumnKind::Derived) continue;
            double value = 0;
            if (!Number(cells_[i], *column.scale, value)) return false;
            switch (column.kind) {
            case LabColumnKind::Position: point.at.zCm = value; break;
            case LabColumnKind::Radius: point.at.rhoCm = value; break;
            case LabColumnKind::Uncertainty:
                if (!(value > 0)) return Problem(TableProblem::UncertaintyNotPositive, cells_[i]);
                point.uncertaintyMilliTesla = value;
                break;
            default: point.milliTesla = value; break;
            }
        }
        table_.points.push_back(point);
        return true;
    }

    std::string file_;
    std::int64_t lineNumber_ = 0;
    std::optional<char> separator_;
    std::vector<std::string> cells_;
    std::vector<LabColumn> columns_;
    MeasurementTable table_;
    std::optional<TableError> error_;
};

struct Words {
    TableProblem problem;
    const char* english;
    const char* spanish;
};

// A '%' stands for the cell or column at fault.
constexpr Words kWords[] = {
    {TableProblem::CannotRead, "cannot be read", "no se puede leer"},
    {TableProblem::NotANumber, "'%' is not a number", "«%» no es un número"},
    {TableProblem::TwoSeparators, "'%' has two decimal separators", "«%» tiene dos separadores decimales"},
    {TableProblem::MissingCell, "a cell is missing", "falta una celda"},
    {TableProblem::ExtraCell, "a cell more than the header names ('%')",
     "una celda más de las que nombra la cabecera («%»)"},
    {TableProblem::UncertaintyNotPositive, "the uncertainty '%' is not above 0",
     "la incertidumbre «%» no es positiva"},
    {TableProblem::UnknownColumn,
     "unknown column '%' (a position z, zo, x, posición or position, a radius r, ro or radio, a field b, bz, br, "
     "campo or field, an uncertainty u, incertidumbre, sigma or err; each with its unit, as zo_cm or B (G))",
     "columna desconocida «%» (una posición z, zo, x, posición o position, un radio r, ro o radio, un campo b, bz, "
     "br, campo o field, una incertidumbre u, incertidumbre, sigma o err; cada una con su unidad, como zo_cm o B (G))"},
    {TableProblem::RepeatedColumn, "the column '%' is named twice", "la columna «%» aparece dos veces"},
    {TableProblem::NoZoColumn, "no position column (z, zo, x, posición or position, as zo_cm or z (cm))",
     "falta la columna de la posición (z, zo, x, posición o position, como zo_cm o z (cm))"},
    {TableProblem::NoMeasuredColumn, "no measured column (b, bz, br, campo or field, as bz_mT or B (G))",
     "falta la columna medida (b, bz, br, campo o field, como bz_mT o B (G))"},
    {TableProblem::TwoMeasuredColumns, "a second measured column '%' (only one of b, bz, br, campo, field)",
     "una segunda columna medida «%» (solo una de b, bz, br, campo, field)"},
    {TableProblem::EmptyTable, "no measured points", "no hay puntos medidos"},
    {TableProblem::TooManyPoints, "more than 1000000 points", "más de 1000000 puntos"},
    {TableProblem::PositionUnit, "the unit of the column '%' cannot be told: m, cm or mm, as in z (cm) or zo_cm",
     "no se sabe la unidad de la columna «%»: m, cm o mm, como en z (cm) o zo_cm"},
    {TableProblem::FieldUnit,
     "the unit of the column '%' cannot be told: T, mT, µT (or uT) or G, as in B (mT) or bz_mT",
     "no se sabe la unidad de la columna «%»: T, mT, µT (o uT) o G, como en B (mT) o bz_mT"},
    {TableProblem::OpenQuote, "a quote is not closed", "una comilla no se cierra"},
    {TableProblem::LineTooLong, "a line longer than 4096 characters", "una línea de más de 4096 caracteres"},
};

}  // namespace

const char* QuantityColumn(MeasuredQuantity quantity) {
    switch (quantity) {
    case MeasuredQuantity::Bz: return "bz_mT";
    case MeasuredQuantity::Br: return "br_mT";
    case MeasuredQuantity::B: return "b_mT";
    }
    return "";
}

std::string TableErrorText(const TableError& error, Language language) {
    const bool english = language == Language::English;
    std::string text = error.file;
    if (error.line > 0) text += (english ? ", line " : ", línea ") + std::to_string(error.line);
    text += ": ";
    for (const Words& words : kWords) {
        if (words.problem != error.problem) continue;
        const std::string_view pattern = english ? words.english : words.spanish;
        const std::size_t mark = pattern.find('%');
        if (mark == std::string_view::npos) {
            text += pattern;
        } else {
            text += pattern.substr(0, mark);
            text += error.text;
            text += pattern.substr(mark + 1);
        }
    }
    return text;
}

MeasurementTable WithOrigin(const MeasurementTable& table, double originCm) {
    MeasurementTable moved = table;
    for (Measurement& point : moved.points) point.at.zCm = StoreDouble(Extended(point.at.zCm) - originCm);
    return moved;
}

TableReading ReadMeasurementTable(std::istream& input, const std::string& fileName) {
    return TableReader(fileName).Read(input);
}

TableReading ReadMeasurementText(std::string_view text, const std::string& fileName) {
    std::istringstream input{std::string(text)};
    return ReadMeasurementTable(input, fileName);
}

TableReading ReadMeasurementFile(const std::string& path) {
    std::error_code ignored;
    std::ifstream input(path, std::ios::binary);
    if (!input || std::filesystem::is_directory(path, ignored))
        return TableReader(path).Fail(TableProblem::CannotRead, 0);
    return ReadMeasurementTable(input, path);
}

}  // namespace trazemo::models

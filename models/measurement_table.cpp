#include "models/measurement_table.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "compute/number_text.h"

namespace trazemo::models {

namespace {

enum class Column : std::uint8_t { Zo, Ro, Bz, Br, B, U };

struct ColumnName {
    Column column;
    const char* name;
};
constexpr ColumnName kColumns[] = {
    {Column::Zo, "zo_cm"}, {Column::Ro, "ro_cm"}, {Column::Bz, "bz_mT"},
    {Column::Br, "br_mT"}, {Column::B, "b_mT"},   {Column::U, "u_mT"},
};

bool IsMeasured(Column column) { return column == Column::Bz || column == Column::Br || column == Column::B; }

MeasuredQuantity QuantityOf(Column column) {
    return column == Column::Br  ? MeasuredQuantity::Br
           : column == Column::B ? MeasuredQuantity::B
                                 : MeasuredQuantity::Bz;
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<Column> ColumnByName(std::string_view name) {
    for (const ColumnName& c : kColumns)
        if (SameName(name, c.name)) return c.column;
    return std::nullopt;
}

// A spreadsheet's separator: a tab, else a semicolon (what it writes where the
// decimal mark is a comma), else a comma.
char SeparatorOf(std::string_view header) {
    if (header.find('\t') != std::string_view::npos) return '\t';
    if (header.find(';') != std::string_view::npos) return ';';
    return ',';
}

std::vector<std::string_view> Cells(std::string_view line, char separator) {
    std::vector<std::string_view> cells;
    for (;;) {
        const std::size_t at = line.find(separator);
        cells.push_back(Trimmed(line.substr(0, at)));
        if (at == std::string_view::npos) return cells;
        line.remove_prefix(at + 1);
    }
}

// Reads the lines one by one, so that a large file is never held whole.
class TableReader {
public:
    explicit TableReader(std::string file) : file_(std::move(file)) {}

    TableReading Read(std::istream& input) {
        std::string line;
        while (std::getline(input, line)) {
            ++lineNumber_;
            std::string_view text = line;
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            if (lineNumber_ == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
            const std::string_view content = Trimmed(text);
            if (content.empty() || content.front() == '#') continue;
            if (!(columns_.empty() ? ReadHeader(text) : ReadPoint(text))) return Refused();
        }
        if (input.bad()) return Fail(TableProblem::CannotRead, 0);
        if (columns_.empty() || table_.points.empty())
            return Fail(TableProblem::EmptyTable, std::max<std::int64_t>(lineNumber_, 1));
        return TableReading{std::move(table_), std::nullopt};
    }

    TableReading Fail(TableProblem problem, std::int64_t line, std::string_view text = {}) {
        error_ = TableError{file_, line, problem, std::string(text.substr(0, 60))};
        return Refused();
    }

private:
    TableReading Refused() { return TableReading{std::nullopt, error_}; }

    bool Problem(TableProblem problem, std::string_view text = {}) {
        Fail(problem, lineNumber_, text);
        return false;
    }

    bool ReadHeader(std::string_view line) {
        separator_ = SeparatorOf(line);
        std::optional<Column> measured;
        for (const std::string_view name : Cells(line, separator_)) {
            const std::optional<Column> column = ColumnByName(name);
            if (!column) return Problem(TableProblem::UnknownColumn, name);
            if (std::find(columns_.begin(), columns_.end(), *column) != columns_.end())
                return Problem(TableProblem::RepeatedColumn, name);
            if (IsMeasured(*column)) {
                if (measured) return Problem(TableProblem::TwoMeasuredColumns, name);
                measured = column;
            }
            columns_.push_back(*column);
        }
        if (std::find(columns_.begin(), columns_.end(), Column::Zo) == columns_.end())
            return Problem(TableProblem::NoZoColumn);
        if (!measured) return Problem(TableProblem::NoMeasuredColumn);
        table_.quantity = QuantityOf(*measured);
        table_.hasUncertainty = std::find(columns_.begin(), columns_.end(), Column::U) != columns_.end();
        return true;
    }

    // A number in the general form, with '.' or, where the separator allows
    // it, ',' as its decimal mark.
    bool Number(std::string_view cell, double& value) {
        if (cell.empty()) return Problem(TableProblem::MissingCell);
        const std::size_t marks = std::count(cell.begin(), cell.end(), '.') + std::count(cell.begin(), cell.end(), ',');
        if (marks > 1) return Problem(TableProblem::TwoSeparators, cell);
        // The number routine also takes a lone separator for 0: a measurement has a digit.
        const bool digit = std::any_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
        const std::optional<double> parsed = digit ? ParseTypedNumber(cell) : std::nullopt;
        if (!parsed) return Problem(TableProblem::NotANumber, cell);
        value = *parsed;
        return true;
    }

    bool ReadPoint(std::string_view line) {
        if (std::int64_t(table_.points.size()) == kMaxMeasuredPoints) return Problem(TableProblem::TooManyPoints);
        const std::vector<std::string_view> cells = Cells(line, separator_);
        if (cells.size() < columns_.size()) return Problem(TableProblem::MissingCell);
        if (cells.size() > columns_.size()) return Problem(TableProblem::ExtraCell, cells[columns_.size()]);
        Measurement point;
        point.line = lineNumber_;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            double value = 0;
            if (!Number(cells[i], value)) return false;
            switch (columns_[i]) {
            case Column::Zo: point.zoCm = value; break;
            case Column::Ro: point.roCm = value; break;
            case Column::U:
                if (!(value > 0)) return Problem(TableProblem::UncertaintyNotPositive, cells[i]);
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
    char separator_ = ',';
    std::vector<Column> columns_;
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
    {TableProblem::UnknownColumn, "unknown column '%' (zo_cm, ro_cm, bz_mT, br_mT, b_mT, u_mT)",
     "columna desconocida «%» (zo_cm, ro_cm, bz_mT, br_mT, b_mT, u_mT)"},
    {TableProblem::RepeatedColumn, "the column '%' is named twice", "la columna «%» aparece dos veces"},
    {TableProblem::NoZoColumn, "no zo_cm column", "falta la columna zo_cm"},
    {TableProblem::NoMeasuredColumn, "no measured column (bz_mT, br_mT or b_mT)",
     "falta la columna medida (bz_mT, br_mT o b_mT)"},
    {TableProblem::TwoMeasuredColumns, "a second measured column '%' (one of bz_mT, br_mT, b_mT)",
     "una segunda columna medida «%» (solo una de bz_mT, br_mT, b_mT)"},
    {TableProblem::EmptyTable, "no measured points", "no hay puntos medidos"},
    {TableProblem::TooManyPoints, "more than 1000000 points", "más de 1000000 puntos"},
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

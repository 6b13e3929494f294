#pragma once
// The CSV that the tools write for a request: every point through the one
// pipeline (ComputeFields), each line by AppendCsvLine, the header first, as
// trazemo-profile writes it. Without models the calculator's own columns,
// which are the helix's sum.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/csv_fields.h"
#include "models/csv.h"
#include "models/field_run.h"

namespace trazemo::models::tests {

// The winding of the calculator as it opens, with a coarse step that keeps
// the sums (and the literal oracle) quick.
inline Winding CoarseWinding(double step = 0.05) {
    Winding w = DefaultWinding();
    w.step = step;
    return w;
}

using test_support::SplitCsv;

// The header, then one line a point, in the order delivered.
inline std::vector<std::string> CsvLines(const Winding& winding, const PointSet& points, const CsvColumns& columns) {
    FieldRequest request = RequestOf(winding, points, columns.models);
    if (!request.models.Any()) request.models.helix = true;
    std::vector<std::string> lines{CsvHeader(columns)};
    std::int64_t expected = 0;
    const Outcome<> run = ComputeFields(request, {}, [&](std::int64_t index, const FieldPoint& point) {
        EXPECT_EQ(index, expected++);
        std::string line;
        AppendCsvLine(line, columns, point);
        lines.push_back(line);
    });
    EXPECT_TRUE(run.IsFinished());
    return lines;
}

// A CSV cell as a number, nothing when it is empty or a text.
inline std::optional<double> Number(const std::string& cell) {
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    return value;
}

// The CSV's rows by column name.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    explicit Table(const std::vector<std::string>& lines) {
        if (lines.empty()) return;
        header = SplitCsv(lines[0]);
        for (std::size_t i = 1; i < lines.size(); ++i) rows.push_back(SplitCsv(lines[i]));
    }
    const std::string& Cell(std::size_t row, const std::string& column) const {
        static const std::string missing = "(no such column)";
        for (std::size_t c = 0; c < header.size(); ++c)
            if (header[c] == column && c < rows[row].size()) return rows[row][c];
        return missing;
    }
    double Value(std::size_t row, const std::string& column) const {
        const std::optional<double> value = Number(Cell(row, column));
        EXPECT_TRUE(value.has_value()) << column << " = '" << Cell(row, column) << "'";
        return value.value_or(NAN);
    }
};

}  // namespace trazemo::models::tests

#pragma once
// A line of text as spreadsheets write it: cells between separators, a cell in
// double quotes holding separators and decimal commas of its own, "" inside it
// a quote, blanks around a cell not part of it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazemo::models {

// Splits `line` into `cells` (reused, so that a long table allocates once).
// False when a quote is not closed by the line's end.
bool SplitCells(std::string_view line, char separator, std::vector<std::string>& cells);

// A header's separator when no "sep=" line names it: a tab, else a semicolon
// (what a spreadsheet writes where the decimal mark is a comma), else a comma,
// looking outside quotes.
char SeparatorOf(std::string_view header);

// The separator a first line "sep=;" names, as Excel and LibreOffice write it.
std::optional<char> DeclaredSeparator(std::string_view line);

}  // namespace trazemo::models

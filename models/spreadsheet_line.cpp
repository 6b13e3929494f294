#include "models/spreadsheet_line.h"

namespace trazemo::models {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool SplitCells(std::string_view line, char separator, std::vector<std::string>& cells) {
    cells.clear();
    std::size_t i = 0;
    for (;;) {
        std::string cell;
        while (i < line.size() && line[i] != separator && Blank(line[i])) ++i;
        bool quoted = false;
        if (i < line.size() && line[i] == '"') {
            quoted = true;
            for (++i;; ++i) {
                if (i == line.size()) return false;
                if (line[i] != '"') {
                    cell += line[i];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        // Unquoted text, or what follows a closing quote up to the separator.
        const std::size_t end = std::min(line.find(separator, i), line.size());
        cell.append(line.substr(i, end - i));
        std::size_t keep = cell.size();
        // Trailing blanks go, except those a quote kept.
        if (!quoted || end > i)
            while (keep > 0 && Blank(cell[keep - 1])) --keep;
        cell.resize(keep);
        cells.push_back(std::move(cell));
        if (end == line.size()) return true;
        i = end + 1;
    }
}

char SeparatorOf(std::string_view header) {
    bool quoted = false, semicolon = false;
    for (const char c : header) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\t') return '\t';
        semicolon = semicolon || c == ';';
    }
    return semicolon ? ';' : ',';
}

std::optional<char> DeclaredSeparator(std::string_view line) {
    if (line.size() != 5 || (line.substr(0, 4) != "sep=" && line.substr(0, 4) != "SEP=")) return std::nullopt;
    const char separator = line[4];
    if (separator == ',' || separator == ';' || separator == '\t' || separator == '|') return separator;
    return std::nullopt;
}

}  // namespace trazemo::models

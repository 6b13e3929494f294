#pragma once
// Runs trazemo-profile in this process and keeps what it wrote.

#include <QStringList>
#include <sstream>
#include <string>
#include <vector>

#include "profile/profile_tool.h"

struct ToolRun {
    int status = -1;
    std::string out, err;

    // The lines written on standard output.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream stream(out);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }
};

// The fields of a CSV line (the tool writes no quoted commas).
inline std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

inline ToolRun RunTool(QStringList arguments, bool showProgress = false) {
    arguments.prepend(QStringLiteral("trazemo-profile"));
    std::ostringstream out, err;
    ToolRun run;
    run.status = trazemo::profile::RunProfileTool(arguments, out, err, showProgress);
    run.out = out.str();
    run.err = err.str();
    return run;
}

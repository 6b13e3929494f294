#pragma once
// trazemo-inductance run in-process on its options, and its output's lines:
// the fixture of every test of the tool.

#include <QStringList>
#include <sstream>
#include <string>
#include <vector>

#include "inductance/inductance_tool.h"

namespace trazemo::inductance {

struct ToolRun {
    int status;
    std::string out, err;
};

inline ToolRun RunWith(const QStringList& options) {
    std::ostringstream out, err;
    const int status = RunInductanceTool(QStringList{QStringLiteral("trazemo-inductance")} + options, out, err);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace trazemo::inductance

#pragma once
// Runs trazemo-inductance in this process and keeps what it wrote.

#include <QStringList>
#include <sstream>
#include <string>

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

}  // namespace trazemo::inductance

#pragma once
// trazemo-profile from its arguments to its exit status: CSV on `out`, the
// progress bar, fault reports and argument errors on `err`.

#include <QStringList>
#include <functional>
#include <ostream>

namespace trazemo::profile {

enum ExitStatus { kSuccess = 0, kSomePointsFailed = 1, kBadArguments = 2 };

// `arguments` starts with the program's name. `showProgress`: draw a progress
// bar on `err` (for a terminal) when the run takes more than a moment.
// `prepareGraphics` runs before a plot is drawn, to create the QApplication
// that drawing needs, if there is none yet.
int RunProfileTool(const QStringList& arguments, std::ostream& out, std::ostream& err, bool showProgress,
                   const std::function<void()>& prepareGraphics = nullptr);

}  // namespace trazemo::profile

#include "profile/tool_output.h"

#include "profile/profile_tool.h"

namespace trazemo::profile {

plot::PictureFile PictureOf(const ProfileOptions& options) { return {options.plotFile, options.plotSize, '.'}; }

void Plot(const std::function<void()>& prepareGraphics, std::ostream& err, int& status,
          const std::function<bool(QString&)>& write) {
    if (prepareGraphics) prepareGraphics();
    QString error;
    if (!write(error)) {
        err << kName << ": " << error.toStdString() << '\n';
        status = kSomePointsFailed;
    }
}

}  // namespace trazemo::profile

#pragma once
// trazemo-profile with --measured: the lab's table read, the fit made when
// asked for, the models beside the points as CSV, the report and the plot.

#include <functional>
#include <ostream>

#include "profile/profile_options.h"

namespace trazemo::profile {

int RunMeasured(const ProfileOptions& options, std::ostream& out, std::ostream& err, bool showProgress,
                const std::function<void()>& prepareGraphics);

}  // namespace trazemo::profile

#pragma once
// What every mode of trazemo-profile writes besides its CSV: the program's
// name before each message, and the plot drawn once the table is written.

#include <QString>
#include <functional>
#include <ostream>
#include <string>

#include "models/outcome.h"
#include "plot/profile_plot.h"
#include "profile/profile_options.h"

namespace trazemo::profile {

inline constexpr const char* kName = "trazemo-profile";

plot::PictureFile PictureOf(const ProfileOptions& options);

// Writes the CSV text in hand to `out` once it holds 64 KiB or more, so that a
// long table streams out without being held whole.
void WriteWhenFull(std::string& csv, std::ostream& out);

// What the tool says of a computation that did not finish (it never stops
// one, so it failed): its reason after the program's name and `where` (the
// file it is about, when not empty). Returns the exit status, 1.
int ReportUnfinished(const models::Failure* failure, std::ostream& err, const std::string& where = {});
template <class T>
int ReportUnfinished(const models::Outcome<T>& outcome, std::ostream& err, const std::string& where = {}) {
    return ReportUnfinished(outcome.IsFailed() ? &outcome.Why() : nullptr, err, where);
}

// Draws the plot with `write`; a failure is reported and makes the exit status 1.
void Plot(const std::function<void()>& prepareGraphics, std::ostream& err, int& status,
          const std::function<bool(QString&)>& write);

}  // namespace trazemo::profile

#pragma once
// The grid's map from the models' points: the first model asked for (the
// helix, else the sheet) as the map's points, and the picture of them.

#include <QString>
#include <vector>

#include "profile/field_grid.h"
#include "profile/model_run.h"
#include "profile/profile_options.h"

namespace trazemo::profile {

// The mapped model's field at the point, or the reason it has none (the helix
// sum's fault, the sheet's on-sheet or edge text), as its CSV cells say.
GridPoint MapPointOf(const ProfileOptions& options, const ModelPoint& point);

// Draws the map of the grid's points (row by row, as the CSV gives them) into
// options.plotFile. Needs a QGuiApplication; false with the reason on failure.
bool WriteModelMap(const ProfileOptions& options, std::vector<GridPoint> points, QString& error);

}  // namespace trazemo::profile

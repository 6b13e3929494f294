#pragma once
// The profile with --models: each point's field by every model asked for,
// computed in parallel and handed over in order, and its CSV.

#include <functional>
#include <string>

#include "profile/models.h"
#include "profile/profile_options.h"
#include "profile/profile_run.h"

namespace trazemo::profile {

struct ModelPoint {
    double zoCm = 0, roCm = 0;
    PointResult helix;  // the sum, when the helix is among the models
    ModelField helixField, sheet, ideal;  // empty for a model not asked for
};

// Every point of the options, on `threads` threads as ComputeProfile runs them;
// `deliver` is called on the calling thread, in order.
void ComputeModelProfile(const ProfileOptions& options, unsigned threads,
                         const std::function<void(int index, const ModelPoint& point)>& deliver);

// zo_cm,ro_cm, then per model asked for, in the order helix, sheet, ideal:
// bt_helix_mT,br_helix_mT,bz_helix_mT,b_helix_mT; br_sheet_mT,bz_sheet_mT,b_sheet_mT;
// br_ideal_mT,bz_ideal_mT,b_ideal_mT. The sheet and the ideal formula have no
// azimuthal field by their symmetry, so they have no bt column. With
// --relative, then rel_b_sheet_pct and rel_b_ideal_pct for those asked for.
std::string ModelCsvHeader(const ProfileOptions& options);
std::string ModelCsvLine(const ProfileOptions& options, const ModelPoint& point);

}  // namespace trazemo::profile

#include "explorer/probe_fields.h"

#include <cmath>

#include "profile/profile_run.h"

namespace trazemo::explorer {

ProbeFields SheetAndIdealAt(const ExplorerInputs& inputs, const ProbePoint& probe) {
    const profile::ProfileOptions options = ProfileOptionsOf(inputs, probe);
    return ProbeFields{{},
                       profile::SheetModelField(options, probe.zoCm, probe.roCm),
                       profile::IdealModelField(options, probe.zoCm, probe.roCm)};
}

profile::ModelField HelixAt(const ExplorerInputs& inputs, const ProbePoint& probe, const std::function<void()>& onStep) {
    const profile::ProfileOptions options = ProfileOptionsOf(inputs, probe);
    return profile::HelixModelField(profile::ComputePoint(options, probe.zoCm, probe.roCm, 0, onStep));
}

ProbePoint RoundedProbe(const ProbePoint& point) {
    // +0.0 turns a rounded −0 into 0, which the field shows as "0".
    return ProbePoint{std::round(point.zoCm * 100) / 100 + 0.0, std::round(point.roCm * 100) / 100 + 0.0};
}

}  // namespace trazemo::explorer

#include "explorer/map_csv.h"

#include "compute/field_inputs.h"
#include "profile/profile_run.h"
#include "profile/sweep.h"

namespace trazemo::explorer {

std::string MapCsv(const profile::FieldMap& map) {
    using profile::kDecimalPoint;
    std::string csv = "zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT\n";
    for (const profile::GridPoint& point : map.points) {
        csv += profile::PlainNumber(point.zoCm) + ',' + profile::PlainNumber(point.roCm) + ',';
        if (!point.field) {
            csv += point.missing + ",,,\n";
            continue;
        }
        const profile::PhysicalField& f = *point.field;
        csv += trazemo::MilliteslaText(f.bt, kDecimalPoint) + ',' + trazemo::MilliteslaText(f.br, kDecimalPoint) + ',' +
               trazemo::MilliteslaText(f.bz, kDecimalPoint) + ',' + trazemo::MilliteslaText(f.b, kDecimalPoint) + '\n';
    }
    return csv;
}

}  // namespace trazemo::explorer

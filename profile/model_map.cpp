#include "profile/model_map.h"

#include "profile/field_map_plot.h"

namespace trazemo::profile {

namespace {

bool MapsHelix(const ProfileOptions& options) { return options.models.helix; }

Winding WindingOf(const ProfileOptions& options) {
    return Winding{options.turns, options.radiusCm, options.lengthCm, options.current};
}

}  // namespace

GridPoint MapPointOf(const ProfileOptions& options, const ModelPoint& point) {
    const ModelField& field = MapsHelix(options) ? point.helixField : point.sheet;
    GridPoint mapped{point.zoCm, point.roCm, std::nullopt, {}};
    // The sheet has no azimuthal field: its Bt is 0, not missing.
    const Cell bt = MapsHelix(options) ? field.bt : Cell{0.0, {}};
    if (bt.value && field.br.value && field.bz.value && field.b.value) {
        mapped.field = PhysicalField{*bt.value, *field.br.value, *field.bz.value, *field.b.value};
        return mapped;
    }
    for (const Cell* cell : {&field.bt, &field.br, &field.bz, &field.b})
        if (!cell->value && !cell->reason.empty()) {
            mapped.missing = cell->reason;
            break;
        }
    return mapped;
}

bool WriteModelMap(const ProfileOptions& options, std::vector<GridPoint> points, QString& error) {
    const Winding winding = WindingOf(options);
    FieldMap map{winding, FieldGrid{options.zo, options.ro}, std::move(points), std::nullopt};
    // The centre, for the uniformity outline, by the same model.
    map.centre = MapsHelix(options) ? HelixFieldAt(winding, options.step, 0, 0).field : SheetFieldAt(winding, 0, 0).field;
    MapPlotOptions plot;
    plot.quantity = options.mapQuantity;
    plot.size = options.plotSize;
    plot.uniformityPercent = options.uniformityPercent;
    plot.model = MapsHelix(options) ? HelixModelText(options.step) : SheetModelText();
    return WriteFieldMap(map, plot, options.plotFile, error);
}

}  // namespace trazemo::profile

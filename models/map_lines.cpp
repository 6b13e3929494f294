/*
 * Collects the line overlays asked for on a field map. Arrows come after the field lines because
 * they are placed on those very lines.
 */
#include "models/map_lines.h"

namespace trazemo::models {

MapLines MapLinesOf(const FieldMap& map, const MapLinesRequest& request) {
    MapLines lines;
    if (request.flux) {
        lines.fieldLines = FieldLines(map.system, *request.flux, request.tubes);
        lines.arrows = FieldLineArrows(map.system, lines.fieldLines);
    }
    if (request.uniformityPercent) lines.uniformity = UniformityLines(map, *request.uniformityPercent);
    return lines;
}

}  // namespace trazemo::models

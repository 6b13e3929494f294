#include "models/map_lines.h"

namespace trazemo::models {

MapLines MapLinesOf(const FieldMap& map, const MapLinesRequest& request) {
    MapLines lines;
    if (request.flux) {
        lines.fieldLines = map.system ? FieldLines(*map.system, *request.flux, request.tubes)
                                      : FieldLines(map.winding, *request.flux, request.tubes);
        lines.arrows = map.system ? FieldLineArrows(*map.system, lines.fieldLines)
                                  : FieldLineArrows(map.winding, lines.fieldLines);
    }
    if (request.uniformityPercent) lines.uniformity = UniformityLines(map, *request.uniformityPercent);
    return lines;
}

}  // namespace trazemo::models

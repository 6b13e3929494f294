#pragma once
// What a field map draws over its colours, computed for the picture that
// shows it: the field lines of the winding's current sheet or of the coil
// system, with their arrowheads, and the outline of uniform field. The
// picture says where and how finely (MapLinesRequest); the models compute.

#include <optional>
#include <vector>

#include "models/contour_lines.h"
#include "models/field_lines.h"
#include "models/field_map.h"

namespace trazemo::models {

struct MapLinesRequest {
    std::optional<PlaneRegion> flux;          // where ψ is sampled for the field lines; none: no lines
    int tubes = 0;                            // field lines per side (FieldLines)
    std::optional<double> uniformityPercent;  // the outline of UniformityLines; none: no outline
};

struct MapLines {
    std::vector<ContourLine> fieldLines;  // cm
    std::vector<FieldArrow> arrows;       // on the field lines, along the field
    std::vector<ContourLine> uniformity;  // cm
};

// The map's lines: its system's when it maps one, else its winding's sheet.
MapLines MapLinesOf(const FieldMap& map, const MapLinesRequest& request);

}  // namespace trazemo::models

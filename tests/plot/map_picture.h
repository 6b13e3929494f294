#pragma once
// The field map's picture as the programs draw it: with the lines the models
// compute for it (models::MapLinesOf of plot::LinesToCompute).

#include <QImage>
#include <QString>

#include "models/map_lines.h"
#include "plot/field_map_plot.h"

namespace trazemo::plot::tests {

inline models::MapLines LinesOf(const models::FieldMap& map, const MapPlotOptions& options) {
    return models::MapLinesOf(map, LinesToCompute(map, options));
}

inline QImage MapImage(const models::FieldMap& map, const MapPlotOptions& options) {
    return FieldMapImage(map, LinesOf(map, options), options);
}

inline bool WriteMap(const models::FieldMap& map, const MapPlotOptions& options, const QString& file, QString& error) {
    return WriteFieldMap(map, LinesOf(map, options), options, file, error);
}

}  // namespace trazemo::plot::tests

#pragma once
// How every chart tells the models apart by their lines, whatever the
// colours say: the helix solid, the current sheet dashed, the ideal formula
// dotted.

#include <QtCore/qnamespace.h>

#include "models/model.h"

namespace trazemo::plot {

inline Qt::PenStyle ModelLineStyle(models::Model model) {
    switch (model) {
    case models::Model::Helix: return Qt::SolidLine;
    case models::Model::Sheet: return Qt::DashLine;
    case models::Model::Ideal: return Qt::DotLine;
    }
    return Qt::SolidLine;
}

}  // namespace trazemo::plot

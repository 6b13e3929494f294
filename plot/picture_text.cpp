#include "plot/picture_text.h"

#include "compute/number_text.h"

namespace trazemo::plot {

QString PictureNumber(double value, char separator) {
    return QString::fromStdString(FloatToText(value, separator));
}

}  // namespace trazemo::plot

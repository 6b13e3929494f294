/*
 * Turns a double into QString text in two ways: the program's general number form, or a rounding
 * to six significant digits.
 */
#include "plot/picture_text.h"

#include "compute/number_text.h"
#include "models/inductance_csv.h"

namespace trazemo::plot {

QString PictureNumber(double value, char separator) {
    return QString::fromStdString(FloatToText(value, separator));
}

QString PictureMeasure(double value, char separator) {
    return QString::fromStdString(models::SignificantText(value, 6, separator));
}

}  // namespace trazemo::plot

#pragma once
// Numbers in pictures, with the reader's decimal separator: the explorer
// passes its locale's, the command line '.'.

#include <QString>

namespace trazemo::plot {

// The general number form of the program (up to 15 significant digits).
QString PictureNumber(double value, char separator);

// A size, a position, turns or a current in a subtitle: six significant
// digits, a typed value whole, a fitted or derived one (√(3/7)·R) without its
// fifteen.
QString PictureMeasure(double value, char separator);

}  // namespace trazemo::plot

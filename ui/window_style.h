#pragma once
// The window's look: its font and the styles of its headings.

#include <QFont>

class QWidget;

namespace trazemo {

// "MS Sans Serif" at 11 pixels, or the closest sans-serif face at the same
// size where it is not installed.
QFont WindowFont();

// Blue, underlined, in the window's font.
void StyleAsHeading(QWidget* label);
// Bold, in the window's font.
void StyleAsBold(QWidget* label);
// The system's button-face colour behind the controls.
void UseButtonFaceBackground(QWidget* widget);

}  // namespace trazemo

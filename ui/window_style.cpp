#include "ui/window_style.h"

#include <QPalette>
#include <QWidget>

namespace trazemo {

QFont WindowFont() {
    QFont font;
    // Liberation Sans and Arimo have the metrics of the face MS Sans Serif was
    // usually replaced by; DejaVu Sans is on nearly every Linux system.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void StyleAsHeading(QWidget* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
}

void StyleAsBold(QWidget* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

void UseButtonFaceBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace trazemo

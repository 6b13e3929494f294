#include "ui/toolkit/tlabel.h"

namespace trazemo::toolkit {

TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

}  // namespace trazemo::toolkit

#include "ui/toolkit/tmemo.h"

#include <QKeyEvent>

#include "ui/toolkit/typed_character.h"

namespace trazemo::toolkit {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    // Long lines wrap at the edge, and there are no scroll bars.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
}

void TMemo::SetLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

QStringList TMemo::Lines() const { return toPlainText().split(QLatin1Char('\n')); }

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (RunKeyHandler(*event, OnKeyPress) == char(0)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace trazemo::toolkit

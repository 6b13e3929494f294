#include "ui/toolkit/tcombobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>

#include "ui/toolkit/handlers.h"

namespace trazemo::toolkit {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // completion is done here, so that it also selects
    connect(this, &QComboBox::activated, this, &TComboBox::ItemChosen);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::TextEdited);
    // Keys reach the combo box, which has the focus and hands them to its edit
    // part directly; a key sent to the edit part itself arrives there.
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == this || watched == lineEdit()) && event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0) Step(delta > 0 ? -1 : 1);
        event->accept();
        return true;
    }
    if ((watched == this || watched == lineEdit()) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
        if (plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            Step(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        lastKeyDeletes_ = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                          key->matches(QKeySequence::Cut);
    }
    return QComboBox::eventFilter(watched, event);
}

void TComboBox::SetItemIndex(int index) {
    itemIndex_ = (index >= 0 && index < count()) ? index : -1;
    if (itemIndex_ >= 0) {
        setCurrentIndex(itemIndex_);
        setEditText(itemText(itemIndex_));
    }
}

void TComboBox::Step(int direction) {
    const int next = itemIndex_ < 0 ? 0 : std::clamp(itemIndex_ + direction, 0, count() - 1);
    if (next == itemIndex_ || next >= count()) return;  // already at the end of the list
    SetItemIndex(next);
    lineEdit()->selectAll();
    RunHandler(OnChange);
}

void TComboBox::FollowSelection() {
    QSignalBlocker quietBox(this);
    QSignalBlocker quietEdit(lineEdit());
    const QString text = lineEdit()->text();
    const int start = lineEdit()->selectionStart();
    const int length = lineEdit()->selectionLength();
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(itemIndex_);  // also rewrites the text: put it back
    lineEdit()->setText(text);
    if (length > 0)
        lineEdit()->setSelection(start, length);
    else
        lineEdit()->setCursorPosition(cursor);
}

void TComboBox::ItemChosen(int index) {
    itemIndex_ = index;
    RunHandler(OnChange);
}

void TComboBox::TextEdited(const QString& text) {
    itemIndex_ = -1;
    if (!lastKeyDeletes_ && !text.isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            const QString item = itemText(i);
            if (item.startsWith(text, Qt::CaseInsensitive)) {
                itemIndex_ = i;
                QSignalBlocker quiet(lineEdit());
                lineEdit()->setText(item);
                lineEdit()->setSelection(text.size(), item.size() - text.size());
                break;
            }
        }
    }
    FollowSelection();
    lastKeyDeletes_ = false;
    RunHandler(OnChange);
}

}  // namespace trazemo::toolkit

#include "ui/toolkit/tcombobox.h"

#include <QKeyEvent>
#include <QLineEdit>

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
    if ((watched == this || watched == lineEdit()) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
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
    lastKeyDeletes_ = false;
    RunHandler(OnChange);
}

}  // namespace trazemo::toolkit

#pragma once
// A combo box with an edit part. It keeps its own notion of the selected item:
// choosing an item from the list selects it; typing a text that begins an item
// (ignoring case) completes the text to that item and selects it; any other
// edit, deleting included, leaves no item selected. The arrow keys and the
// mouse wheel step from the selected item; with none selected they pick the
// first. The change handler runs after every choice and every edit by the
// user, not after changes from code.

#include <QComboBox>
#include <functional>

namespace trazemo::toolkit {

class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    // The selected item, or -1 when none is.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }

    std::function<void()> OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ItemChosen(int index);
    void TextEdited(const QString& text);
    // Up (-1) or down (+1) the list from the selected item.
    void Step(int direction);
    // Points Qt's current item at the selected one, the text staying as it is.
    void FollowSelection();

    int itemIndex_ = -1;
    bool lastKeyDeletes_ = false;
};

}  // namespace trazemo::toolkit

#pragma once
// A single-line edit field whose key handler sees each typed character before
// the field inserts it (and may discard it by setting it to 0), and whose change
// handler runs whenever the text changes: by typing, pasting, or an assignment
// from code, which runs it at once, nested inside the code that assigned.
// Like an 8-bit edit control, it holds NUL-terminated text: a text that
// arrives with a NUL character in it (from the clipboard, say) ends there.
// Every character that is typed reaches the key handler, one at a time: with
// any modifier (Alt, AltGr, Ctrl+Alt) and from an input method (dead keys,
// compose sequences). Pasting is not filtered; dropping text is refused.

#include <QLineEdit>
#include <functional>

namespace trazemo::toolkit {

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Assigns the text; only a text that differs runs the change handler.
    void SetText(const QString& text);

    std::function<void(char& key)> OnKeyPress;
    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void TextChanged(const QString& text);
    // One character of text, typed or committed: through the key handler, then
    // in at the caret, over the selection.
    void TypeCharacter(QChar character);

    QString lastText_;  // the text before the latest change
};

}  // namespace trazemo::toolkit

#pragma once
// Enter and Escape in a window, as a dialog handles them: Enter presses the
// focused button, or the default button from any other control except a
// multi-line text; Escape presses the cancel button. While the menu bar has
// the keyboard (after Alt is pressed and released) the keys work the menu; once
// it lets go, the keyboard goes back to the control that had it before.

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace trazemo::toolkit {

class DialogKeys : public QObject {
    Q_OBJECT
public:
    DialogKeys(QWidget* window, QAbstractButton* defaultButton, QAbstractButton* cancelButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusChanged(QWidget* now);

    QWidget* window_;
    QPointer<QWidget> lastControl_;  // the last control of the window with the focus
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
};

}  // namespace trazemo::toolkit

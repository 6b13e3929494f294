#pragma once
// Enter and Escape in a window, as a dialog handles them: Enter presses the
// focused button, or the default button from any other control except a
// multi-line text; Escape presses the cancel button.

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
    QWidget* window_;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
};

}  // namespace trazemo::toolkit

#pragma once
// Modal message boxes titled with the application's title: the plain box of
// the program's own messages and the application's default error box.

#include <QString>
#include <functional>

namespace trazemo::toolkit {

enum class MessageIcon { None, Error };

struct MessageBoxRequest {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
};

// Shows a modal box with the text, the icon and one OK button that Enter and
// Escape also press, centred on the screen, and returns once it is closed.
void ShowMessageBox(const QString& text, MessageIcon icon = MessageIcon::None);

// The application's default error box: error icon, and a full stop appended
// when the message's last character sorts after '.'.
void ShowErrorBox(const QString& message);

// The text the error box shows for a message (the full-stop rule).
QString ErrorBoxText(const QString& message);

// Replaces how boxes are presented, for instance by a recorder in tests that
// stands for a user who reads the box and closes it. An empty presenter
// restores the modal box. Returns the previous presenter.
using MessagePresenter = std::function<void(const MessageBoxRequest&)>;
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

}  // namespace trazemo::toolkit

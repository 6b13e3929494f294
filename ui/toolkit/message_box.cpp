#include "ui/toolkit/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <utility>

#include "ui/toolkit/app_title.h"

namespace trazemo::toolkit {

namespace {

// A message box that centres itself once it has taken its final size, which
// it only does as it is shown.
class CentredBox : public QMessageBox {
protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                                     screen->availableGeometry())
                     .topLeft());
    }
};

void ShowModalBox(const MessageBoxRequest& request) {
    CentredBox box;
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(request.icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

MessagePresenter& CurrentPresenter() {
    static MessagePresenter presenter;
    return presenter;
}

}  // namespace

void ShowMessageBox(const QString& text, MessageIcon icon) {
    const MessageBoxRequest request{ApplicationTitle(), text, icon};
    if (const MessagePresenter presenter = CurrentPresenter())
        presenter(request);
    else
        ShowModalBox(request);
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString& message) { ShowMessageBox(ErrorBoxText(message), MessageIcon::Error); }

MessagePresenter SetMessagePresenter(MessagePresenter presenter) {
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

}  // namespace trazemo::toolkit

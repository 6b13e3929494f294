#pragma once
// A push button whose click handler runs through RunHandler. Its accelerator
// (Alt with the underlined letter) clicks it at once, without moving the focus.

#include <QPushButton>
#include <functional>

namespace trazemo::toolkit {

class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(const QString& caption, QWidget* parent = nullptr);

    std::function<void()> OnClick;

protected:
    bool event(QEvent* event) override;
};

}  // namespace trazemo::toolkit

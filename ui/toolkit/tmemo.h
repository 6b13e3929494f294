#pragma once
// A multi-line text. Its key handler sees each typed character first, as the
// edit field's does. Read-only, it cannot be changed by Delete, pasting or
// cutting either, while it can still take the focus and be selected and copied
// with the mouse.

#include <QPlainTextEdit>
#include <functional>

namespace trazemo::toolkit {

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    void SetLines(const QStringList& lines);
    QStringList Lines() const;

    std::function<void(char& key)> OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace trazemo::toolkit

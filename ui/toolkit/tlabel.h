#pragma once
// A static text that sizes itself to its caption, as the window's labels do.

#include <QLabel>

namespace trazemo::toolkit {

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(const QString& caption = QString(), QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
};

}  // namespace trazemo::toolkit

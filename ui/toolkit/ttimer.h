#pragma once
// A repeating timer with an interval and an on/off switch; its handler runs
// through RunHandler.

#include <QTimer>
#include <functional>

namespace trazemo::toolkit {

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);

    int Interval() const { return timer_.interval(); }
    void SetInterval(int milliseconds) { timer_.setInterval(milliseconds); }
    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

private:
    QTimer timer_;
};

}  // namespace trazemo::toolkit

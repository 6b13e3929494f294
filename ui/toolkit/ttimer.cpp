#include "ui/toolkit/ttimer.h"

#include "ui/toolkit/handlers.h"

namespace trazemo::toolkit {

TTimer::TTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, [this] { RunHandler(OnTimer); });
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace trazemo::toolkit

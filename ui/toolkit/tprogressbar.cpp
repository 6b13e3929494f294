#include "ui/toolkit/tprogressbar.h"

#include <algorithm>
#include <string>

namespace trazemo::toolkit {

PropertyOutOfRange::PropertyOutOfRange(const char* className)
    : std::runtime_error(std::string(className) + " property out of range") {}

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    Show();
}

void TProgressBar::SetMax(int max) {
    if (max < 0) throw PropertyOutOfRange("TProgressBar");
    max_ = max;
    position_ = std::min(position_, max_);
    Show();
}

void TProgressBar::SetPosition(int position) {
    position_ = std::clamp(position, 0, max_);
    Show();
}

void TProgressBar::StepIt() {
    // 64-bit so that a large step near the top of the int range cannot overflow.
    long long next = static_cast<long long>(position_) + step_;
    if (next > max_) next = max_ > 0 ? next % max_ : 0;
    if (next < 0) next = 0;
    position_ = static_cast<int>(next);
    Show();
}

void TProgressBar::Show() {
    // A range of 0..0 would make the toolkit's bar show a busy animation.
    setRange(0, std::max(max_, 1));
    setValue(position_);
    if (isVisible()) repaint();
}

}  // namespace trazemo::toolkit

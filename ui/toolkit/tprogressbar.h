#pragma once
// A progress bar with a maximum, a step and a position (its minimum is 0). It
// rejects a negative maximum with "TProgressBar property out of range", steps
// by its step and starts over from 0 past the maximum, and repaints at once as
// it moves, so that it shows progress while the event loop is busy.

#include <QProgressBar>
#include <stdexcept>

namespace trazemo::toolkit {

class PropertyOutOfRange : public std::runtime_error {
public:
    explicit PropertyOutOfRange(const char* className);
};

class TProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget* parent = nullptr);

    int Max() const { return max_; }
    void SetMax(int max);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    int Position() const { return position_; }
    void SetPosition(int position);
    void StepIt();

private:
    void Show();

    int max_ = 100;
    int step_ = 10;
    int position_ = 0;
};

}  // namespace trazemo::toolkit

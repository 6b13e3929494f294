#pragma once
// Stands for a user who reads every message box and closes it with OK: the
// boxes are recorded in the order they appear instead of waiting for a click.

#include <QString>
#include <vector>

#include "ui/toolkit/message_box.h"

class MessageRecorder {
public:
    MessageRecorder() {
        previous_ = trazemo::toolkit::SetMessagePresenter([this](const trazemo::toolkit::MessageBoxRequest& box) {
            boxes.push_back(box);
        });
    }
    ~MessageRecorder() { trazemo::toolkit::SetMessagePresenter(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The texts of the boxes shown so far.
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const auto& box : boxes) texts.push_back(box.text);
        return texts;
    }

    std::vector<trazemo::toolkit::MessageBoxRequest> boxes;

private:
    trazemo::toolkit::MessagePresenter previous_;
};

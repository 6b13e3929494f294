#pragma once
// Stands for a user who reads every message box and closes it with OK: the
// boxes are recorded in the order they appear instead of waiting for a click.

#include <QString>
#include <vector>

#include "toolkit/message_box.h"

class MessageRecorder {
public:
    MessageRecorder() {
        previous_ = toolkit::SetMessagePresenter([this](const toolkit::MessageBoxRequest& box) {
            boxes.push_back(box);
        });
    }
    ~MessageRecorder() { toolkit::SetMessagePresenter(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The texts of the boxes shown so far.
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const auto& box : boxes) texts.push_back(box.text);
        return texts;
    }

    std::vector<toolkit::MessageBoxRequest> boxes;

private:
    toolkit::MessagePresenter previous_;
};

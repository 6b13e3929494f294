#include "profile/terminal_progress.h"

namespace trazemo::profile {

namespace {
constexpr int kWidth = 40;
}

TerminalProgress::TerminalProgress(std::ostream& err, bool enabled, std::int64_t total, std::chrono::milliseconds delay)
    : err_(err), enabled_(enabled), total_(total), showFrom_(std::chrono::steady_clock::now() + delay) {}

TerminalProgress::~TerminalProgress() { Wipe(); }

void TerminalProgress::Update(std::int64_t done) {
    if (!enabled_ || std::chrono::steady_clock::now() < showFrom_) return;
    const int filled = total_ > 0 ? static_cast<int>(done * kWidth / total_) : kWidth;
    err_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << done << '/' << total_
         << std::flush;
    shown_ = true;
}

void TerminalProgress::Report(const std::string& line) {
    Wipe();
    err_ << line << '\n' << std::flush;
}

void TerminalProgress::Wipe() {
    if (shown_) err_ << '\r' << std::string(kWidth + 30, ' ') << '\r' << std::flush;
    shown_ = false;
}

}  // namespace trazemo::profile

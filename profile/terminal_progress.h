#pragma once
// A one-line progress bar on a terminal's error stream: drawn in place only
// once the run has taken longer than a moment, wiped before any other line and
// at the end, so that it never mixes with what stays on the screen.

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace trazemo::profile {

class TerminalProgress {
public:
    TerminalProgress(std::ostream& err, bool enabled, std::int64_t total,
                std::chrono::milliseconds delay = std::chrono::milliseconds(300));
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // The total, for a run that learns it once under way.
    void SetTotal(std::int64_t total) { total_ = total; }
    void Update(std::int64_t done);
    // Writes a line of its own, with the bar wiped first.
    void Report(const std::string& line);

private:
    void Wipe();

    std::ostream& err_;
    bool enabled_;
    std::int64_t total_;
    std::chrono::steady_clock::time_point showFrom_;
    bool shown_ = false;
};

}  // namespace trazemo::profile

#pragma once
// The one way to stop a long computation: a std::stop_token passed in, and
// the computation's Outcome (models/outcome.h) saying it stopped. Deep inside
// a sum, where nothing can be returned early, a requested stop throws
// StopRequested, which the function of models/ that passed the token in
// catches: it never leaves models/.

#include <stop_token>

namespace trazemo::models {

struct StopRequested {};

inline void ThrowIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) throw StopRequested{};
}

}  // namespace trazemo::models

#pragma once
// How event handlers end. A handler either returns, ends with the silent abort
// (after it has told the user why), or ends with an error that the application's
// error box reports. Every handler runs through RunHandler, also one that runs
// nested because another handler assigned a field's text: it reports its own
// error there, and the assigning handler goes on with its next step.

#include <functional>

namespace trazemo::toolkit {

// Thrown by Abort(); deliberately not a std::exception, so that nothing but
// RunHandler catches it.
struct SilentAbort {};

// Ends the running handler without any message.
[[noreturn]] void Abort();

// Runs one event handler: a silent abort is swallowed, any other error is shown
// by ShowErrorBox; nothing escapes into the event loop.
void RunHandler(const std::function<void()>& handler) noexcept;

}  // namespace trazemo::toolkit

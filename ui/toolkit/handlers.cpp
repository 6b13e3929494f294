#include "ui/toolkit/handlers.h"

#include <QString>
#include <exception>

#include "ui/toolkit/message_box.h"

namespace trazemo::toolkit {

void Abort() { throw SilentAbort{}; }

void RunHandler(const std::function<void()>& handler) noexcept {
    if (!handler) return;
    try {
        handler();
    } catch (const SilentAbort&) {
        // The handler has already told the user why it stopped.
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLatin1(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
}

}  // namespace trazemo::toolkit

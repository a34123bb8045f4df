/*
 * Passes each message to one process-wide handler, or to the log while none is set.
 */
#include "services/MessageBox.h"

#include "base/Log.h"

namespace engine {
namespace {
MessageBoxHandler& handler() {
    static MessageBoxHandler h;
    return h;
}
}  // namespace

void setMessageBoxHandler(MessageBoxHandler h) { handler() = std::move(h); }

void showMessageBox(const std::string& text, const std::string& title) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (handler())
        handler()(text, title);
    else
        log("message box \"%s\": %s", title.c_str(), text.c_str());
}

}  // namespace engine

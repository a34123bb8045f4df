/*
 * Holds the current host and routes the game's calls to it. Host::call asks current() for the host
 * and logs a line when callStatic returns false. The desktop host writes calls to the trace, the
 * recording one keeps them in a list.
 */
#include "host/Host.h"

#include <algorithm>

#include "engine.h"

namespace {
std::unique_ptr<Host>& slot() {
    static std::unique_ptr<Host> h;
    return h;
}
}  // namespace

// Made on demand: with no host set, or after setCurrent(nullptr), the next call creates a
// DesktopHost.
Host& Host::current() {
    if (!slot()) slot() = std::make_unique<DesktopHost>();
    return *slot();
}

// Takes ownership and destroys the previous host, so a reference from current() must not be kept
// across this.
void Host::setCurrent(std::unique_ptr<Host> host) { slot() = std::move(host); }

bool Host::call(HostClass cls, const std::string& method, const std::string& signature,
                const std::vector<std::string>& args) {
    if (current().callStatic(cls, method, signature, args)) return true;
    engine::log("Failed to find static method of %s", method.c_str());
    return false;
}

bool DesktopHost::callStatic(HostClass, const std::string& method, const std::string&,
                             const std::vector<std::string>& args) {
    std::string text = method;
    for (const std::string& a : args) text += " " + a;
    engine::Trace::write("host", text);
    if (method == "getInstance" && _close) _close();
    return true;
}

bool RecordingHost::callStatic(HostClass cls, const std::string& method, const std::string& signature,
                               const std::vector<std::string>& args) {
    // Refused before it is recorded, so count() leaves out calls to missing methods.
    if (std::find(missing.begin(), missing.end(), method) != missing.end()) return false;
    calls.push_back({cls, method, signature, args});
    return true;
}

size_t RecordingHost::count(const std::string& method) const {
    return std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.method == method; });
}

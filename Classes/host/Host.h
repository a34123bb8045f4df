#pragma once
// The host around the game (the Java activity on Android): the game calls static methods of its
// classes and never waits for an answer. One implementation per platform, plus a recorder for tests.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

enum class HostClass {
    MainActivity,    // promotion button and popup, language code, getInstance
    EngineActivity,  // full-screen advertisements
    Analytics,       // screen names and the tracker
};

class Host {
public:
    virtual ~Host() = default;
    // A static method by class, name and JNI signature; `args` are the string arguments.
    // Returns false when the host has no such method (the call is skipped).
    virtual bool callStatic(HostClass cls, const std::string& method, const std::string& signature,
                            const std::vector<std::string>& args) = 0;

    static Host& current();
    static void setCurrent(std::unique_ptr<Host> host);

    // Calls the current host. A call it cannot take is skipped with one log line and never retried:
    // the game does not depend on anything the host does.
    static bool call(HostClass cls, const std::string& method, const std::string& signature,
                     const std::vector<std::string>& args = {});
};

// The desktop has no activity: each call goes to the trace as "host <method> <args>". The title's
// back key asks for the activity (getInstance), which on Android leaves the game; given a way to
// close the program, this host does so then. Without one (the browser: a page is not closed by the
// game) the call is only traced.
class DesktopHost : public Host {
public:
    explicit DesktopHost(std::function<void()> close = {}) : _close(std::move(close)) {}
    bool callStatic(HostClass cls, const std::string& method, const std::string& signature,
                    const std::vector<std::string>& args) override;

private:
    std::function<void()> _close;
};

// Remembers every call; tests can make methods "missing".
class RecordingHost : public Host {
public:
    struct Call {
        HostClass cls;
        std::string method, signature;
        std::vector<std::string> args;
    };
    bool callStatic(HostClass cls, const std::string& method, const std::string& signature,
                    const std::vector<std::string>& args) override;
    std::vector<Call> calls;
    std::vector<std::string> missing;  // method names whose lookup fails
    size_t count(const std::string& method) const;
};

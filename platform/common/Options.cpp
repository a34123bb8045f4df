/*
 * Turns the command line into Options and settles what depends on it or on the environment.
 * parseOptions walks the arguments once from left to right, takes an option's value from the
 * argument after it, and stops with a message at the first bad one. Numbers pass through
 * parseNumber, and each user of it then applies its own range. The language and the resource
 * folder are looked for in a fixed order, ending in a default.
 */
#include "Options.h"

#include <cctype>
#include <cstdlib>
#include <sys/stat.h>

namespace platform {
namespace {

bool parseNumber(const std::string& s, double& out) {
    // strtod on an empty text stops at its end at once, which the test below would take for a good
    // 0.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole text must be used up: "12" passes, "12s" stops at the 's' and fails. out == out is
    // false only for NaN. Infinity still passes, so callers must set limits.
    return *end == '\0' && out == out;
}

// A time of game time from 0 to kMaxGameSeconds: strtod alone takes "1e999" as infinity.
bool parseSeconds(const std::string& s, double& out) {
    return parseNumber(s, out) && out >= 0 && out <= kMaxGameSeconds;
}

std::string secondsLimit() { return "from 0 to at most " + std::to_string(static_cast<int>(kMaxGameSeconds)); }

bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    double a, b;
    if (!parseNumber(s.substr(0, x), a) || !parseNumber(s.substr(x + 1), b)) return false;
    // The range comes first, because casting a double that does not fit an int is undefined. The
    // cast then finds fractions: 640.5 becomes 640, differs and is refused. w and h are written
    // only when both sides are good.
    if (a < 1 || b < 1 || a > 16384 || b > 16384 || a != static_cast<int>(a) || b != static_cast<int>(b)) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

bool isDir(const std::string& p) {
    struct stat st {};
    // stat follows symbolic links, so a link to a folder counts as one.
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string usage() {
    return "usage: sorvane [--headless] [--fixed-step] [--seconds S] [--replay FILE] [--trace [FILE]]\n"
           "               [--settings PATH] [--lang CODE] [--seed N] [--screenshot T:PATH.png]...\n"
           "               [--window WxH] [--resources DIR] [--verbose]\n"
           "The game's log goes to the trace and to sorvane.log beside the settings; --verbose prints it too.\n"
           "Only a plain interactive run plays on your own settings: a headless run, or one with --seconds,\n"
           "--replay or --screenshot, keeps them in a temporary file unless --settings names one.\n"
           "Times (--seconds S, --screenshot T) are seconds of game time, at most " +
           std::to_string(static_cast<int>(kMaxGameSeconds)) + ".\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own step goes on to the next option. The value is
        // taken whatever it looks like, even when it starts with "--".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            double s;
            if (!value(v)) return std::nullopt;
            if (!parseSeconds(v, s)) {
                error = "--seconds wants a number of seconds " + secondsLimit() + ", not \"" + v + "\"";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--replay") {
            if (!value(o.replayFile)) return std::nullopt;
        } else if (a == "--trace") {
            o.trace = true;
            // The file is optional, so the next argument is taken only if it does not start with
            // "--": "--trace out.txt" names a file, "--trace --headless" leaves traceFile empty.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.traceFile = args[++i];
        } else if (a == "--settings") {
            if (!value(o.settingsPath)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(v)) return std::nullopt;
            // isalpha is undefined for a negative char, hence the casts to unsigned char.
            bool ok = v.size() == 2 && std::isalpha(static_cast<unsigned char>(v[0])) &&
                      std::isalpha(static_cast<unsigned char>(v[1]));
            if (!ok) {
                error = "--lang wants a two-letter language code, not \"" + v + "\"";
                return std::nullopt;
            }
            o.lang = {static_cast<char>(std::tolower(v[0])), static_cast<char>(std::tolower(v[1]))};
        } else if (a == "--seed") {
            double s;
            if (!value(v)) return std::nullopt;
            // The range is tested before the cast for the same reason as in parseSize. A double
            // holds each 32-bit whole number exactly, so the round trip changes only fractions:
            // 1.5 comes back as 1 and is refused.
            if (!parseNumber(v, s) || s < 0 || s > 4294967295.0 || s != static_cast<double>(static_cast<unsigned>(s))) {
                error = "--seed wants a whole number from 0 to 4294967295, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = static_cast<unsigned>(s);
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            size_t colon = v.find(':');
            double t;
            // Split at the first colon, so the path may hold more of them: "2.5:a:b.png" is 2.5
            // seconds and "a:b.png". The last test refuses an empty path.
            if (colon == std::string::npos || !parseSeconds(v.substr(0, colon), t) || colon + 1 >= v.size()) {
                error = "--screenshot wants T:PATH.png, T in seconds " + secondsLimit() + ", not \"" + v + "\"";
                return std::nullopt;
            }
            o.screenshots.push_back({t, v.substr(colon + 1)});
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.windowWidth, o.windowHeight)) {
                error = "--window wants WIDTHxHEIGHT in pixels, not \"" + v + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

bool playsOnThePlayersOwnSettings(const Options& o) {
    // seconds is tested for being given, not for its value, so "--seconds 0" counts as a scripted
    // run too.
    return o.settingsPath.empty() && !o.headless && !o.seconds && o.replayFile.empty() && o.screenshots.empty();
}

std::string languageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s = v;
        // Ends the search: with LC_ALL set to "C", LANG is not asked. An empty value, or one
        // without two leading letters, goes on to the next variable. "de_DE.UTF-8" gives "de".
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return "en";
        if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
            std::isalpha(static_cast<unsigned char>(s[1])))
            return {static_cast<char>(std::tolower(s[0])), static_cast<char>(std::tolower(s[1]))};
    }
    return "en";
}

std::string findResources(const std::string& fromOption, const std::string& argv0) {
    if (!fromOption.empty()) return fromOption;
    if (const char* env = std::getenv("SORVANE_RESOURCES"); env && *env) return env;
    // "build/sorvane" gives "build". A bare program name has no slash and gives an empty folder,
    // which becomes the working directory.
    std::string dir = argv0.substr(0, argv0.rfind('/') == std::string::npos ? 0 : argv0.rfind('/'));
    if (dir.empty()) dir = ".";
    // The nearest folder wins. Unlike these, a folder from the option or the variable is returned
    // without a look at the disk.
    for (const char* rel : {"/Resources", "/../Resources", "/../../Resources", "/../../../Resources"})
        if (isDir(dir + rel)) return dir + rel;
    return "Resources";
}

}  // namespace platform

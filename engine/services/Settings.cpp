#include "services/Settings.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"
#include "base/Trace.h"
#include "services/TemporaryFile.h"

namespace engine {
namespace {
std::function<void(Settings::FlushStep)>& flushHook() {
    static std::function<void(Settings::FlushStep)> h;
    return h;
}
void step(Settings::FlushStep s) {
    if (flushHook()) flushHook()(s);
}

// Keys and strings are written with %XX escapes for '%', whitespace and control characters.
std::string escape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '%' || c <= ' ' || c == 0x7f) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 2 >= s.size()) return false;
        char hex[3] = {s[i + 1], s[i + 2], 0};
        char* end = nullptr;
        long v = std::strtol(hex, &end, 16);
        if (end != hex + 2) return false;
        out += static_cast<char>(v);
        i += 2;
    }
    return true;
}

bool mkdirs(const std::string& dir) {
    if (dir.empty()) return true;
    std::string cur;
    std::stringstream ss(dir);
    std::string part;
    if (dir[0] == '/') cur = "/";
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        cur += part + "/";
        if (::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

std::string parentDir(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// Far larger than any settings file the game writes (a few hundred bytes).
constexpr off_t kMaxFileSize = 1 << 20;

// The whole file, when it is a regular file no larger than kMaxFileSize.
bool readSmallFile(const std::string& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFileSize;
    char buf[4096];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        out.append(buf, static_cast<size_t>(n));
        ok = out.size() <= static_cast<size_t>(kMaxFileSize);  // it grew while being read
    }
    ::close(fd);
    return ok;
}

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

Settings& Settings::instance() {
    static Settings* s = new Settings();
    return *s;
}

void Settings::setFlushHook(std::function<void(FlushStep)> hook) { flushHook() = std::move(hook); }

std::string Settings::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/sorvane/settings.txt";
}

bool Settings::parse(const std::string& content) {
    // A real settings file is a few lines of text: a NUL anywhere means it is not one.
    if (content.find('\0') != std::string::npos) return false;
    std::map<std::string, Value> values;
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string type, key, text, extra;
        if (!(fields >> type >> key)) return false;
        fields >> text;
        if (fields >> extra) return false;
        std::string k, v;
        if (!unescape(key, k) || !unescape(text, v)) return false;
        if (k.find('\0') != std::string::npos || v.find('\0') != std::string::npos) return false;
        char* end = nullptr;
        errno = 0;
        if (type == "int") {
            long long n = std::strtoll(v.c_str(), &end, 10);
            if (v.empty() || *end || errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
            values[k] = {'i', v};
        } else if (type == "float") {
            float f = std::strtof(v.c_str(), &end);
            if (v.empty() || *end || errno == ERANGE || !std::isfinite(f)) return false;
            values[k] = {'f', v};
        } else if (type == "bool") {
            if (v != "true" && v != "false") return false;
            values[k] = {'b', v};
        } else if (type == "string") {
            values[k] = {'s', v};
        } else {
            return false;
        }
    }
    _values = std::move(values);
    return true;
}

bool Settings::open(const std::string& path) {
    _path = path;
    _values.clear();
    _refused = false;
    _saveFailureLogged = false;
    if (path.empty()) return true;
    struct stat st {};
    bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists && (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) {
        // A folder, a device, a link or someone else's file: never ours to read, move or replace.
        _refused = true;
        log("settings: \"%s\" is not a regular file of this user; it is left untouched and nothing is saved",
            path.c_str());
        return false;
    }
    // What a flush that never finished left (the program was killed mid-write): of no use to anyone.
    sweepTemporaryFiles(parentDir(path), [name = baseName(path)](const std::string& target) { return target == name; });
    if (!exists) return true;  // first run
    std::string content;
    bool readable = readSmallFile(path, content);
    if (readable && parse(content)) return true;
    // Keep the unreadable file for a person to look at; never write over it.
    std::string aside = path + ".bad";
    for (int i = 1; ::access(aside.c_str(), F_OK) == 0; ++i) aside = path + ".bad." + std::to_string(i);
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        log("settings: \"%s\" is unreadable; starting from defaults, the file is kept as \"%s\"", path.c_str(),
            aside.c_str());
    else
        log("settings: \"%s\" is unreadable; starting from defaults", path.c_str());
    _values.clear();
    return true;
}

const Settings::Value* Settings::get(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

int Settings::getIntegerForKey(const std::string& key, int def) const {
    const Value* v = get(key);
    return v ? static_cast<int>(std::strtol(v->text.c_str(), nullptr, 10)) : def;
}
float Settings::getFloatForKey(const std::string& key, float def) const {
    const Value* v = get(key);
    return v ? std::strtof(v->text.c_str(), nullptr) : def;
}
bool Settings::getBoolForKey(const std::string& key, bool def) const {
    const Value* v = get(key);
    return v ? v->text == "true" : def;
}
std::string Settings::getStringForKey(const std::string& key, const std::string& def) const {
    const Value* v = get(key);
    return v ? v->text : def;
}

void Settings::set(const std::string& key, char type, const std::string& text, const std::string& shown) {
    // Like a stored text, a key ends at a NUL; an empty one could not be read back from the file.
    if (key.empty() || key[0] == '\0') {
        log("settings: a value without a key is not stored");
        return;
    }
    if (key.find('\0') != std::string::npos) return set(key.substr(0, key.find('\0')), type, text, shown);
    _values[key] = {type, text};
    Trace::write("settings", key + "=" + shown);
}

void Settings::setIntegerForKey(const std::string& key, int v) { set(key, 'i', std::to_string(v), std::to_string(v)); }
void Settings::setFloatForKey(const std::string& key, float v) {
    // The file takes finite numbers only (a reader refuses the rest): the old value stays.
    if (!std::isfinite(v)) {
        log("settings: \"%s\" keeps its value: %g is no number to store", key.c_str(), static_cast<double>(v));
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(v));
    set(key, 'f', buf, shown);
}
void Settings::setBoolForKey(const std::string& key, bool v) { set(key, 'b', v ? "true" : "false", v ? "true" : "false"); }
// A stored text ends at its first NUL, as the C strings the game hands over do.
void Settings::setStringForKey(const std::string& key, const std::string& v) {
    std::string text = v.substr(0, v.find('\0'));
    set(key, 's', text, text);
}

bool Settings::flush() {
    Trace::write("settings", "flush");
    if (_path.empty()) return true;
    if (_refused) return false;  // said once, at open
    std::string content = "# Sorvane settings: type key value\n";
    for (auto& [k, v] : _values) {
        const char* type = v.type == 'i' ? "int" : v.type == 'f' ? "float" : v.type == 'b' ? "bool" : "string";
        content += std::string(type) + " " + escape(k) + " " + escape(v.text) + "\n";
    }
    std::string dir = parentDir(_path);
    if (!mkdirs(dir)) return saveFailed("cannot make the folder \"" + dir + "\"");
    std::string tmp;
    int fd = createTemporaryFile(_path, tmp);
    if (fd < 0) return saveFailed("cannot write a new file beside \"" + _path + "\"");
    bool ok = false;
    try {
        step(FlushStep::TempOpened);
        ok = writeAll(fd, content);
        step(FlushStep::TempWritten);
        ok = ok && ::fsync(fd) == 0;
        step(FlushStep::TempSynced);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ok = (::close(fd) == 0) && ok;
    struct stat st {};
    // Whatever took the file's place since it was opened is left as it is.
    bool target = ::lstat(_path.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_uid == ::geteuid());
    if (!ok || !target || std::rename(tmp.c_str(), _path.c_str()) != 0) {
        int err = target ? errno : EEXIST;
        ::unlink(tmp.c_str());
        errno = err;
        return saveFailed("cannot save \"" + _path + "\"");
    }
    _saveFailureLogged = false;
    step(FlushStep::Renamed);
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// A folder that cannot be written stays so: one line says it, not one at every flush.
bool Settings::saveFailed(const std::string& what) {
    if (!_saveFailureLogged) log("settings: %s: %s", what.c_str(), std::strerror(errno));
    _saveFailureLogged = true;
    return false;
}

}  // namespace engine

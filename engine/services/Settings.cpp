#include "services/Settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"
#include "base/Trace.h"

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
        char* end = nullptr;
        if (type == "int") {
            std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end) return false;
            values[k] = {'i', v};
        } else if (type == "float") {
            std::strtof(v.c_str(), &end);
            if (v.empty() || *end) return false;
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

void Settings::open(const std::string& path) {
    _path = path;
    _values.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;  // first run
    std::string content;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
    bool readError = std::ferror(f);
    std::fclose(f);
    if (!readError && parse(content)) return;
    // Keep the unreadable file for a person to look at; never write over it.
    std::string aside = path + ".bad";
    for (int i = 1; ::access(aside.c_str(), F_OK) == 0; ++i) aside = path + ".bad." + std::to_string(i);
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        log("settings: \"%s\" is unreadable; starting from defaults, the file is kept as \"%s\"", path.c_str(),
            aside.c_str());
    else
        log("settings: \"%s\" is unreadable; starting from defaults", path.c_str());
    _values.clear();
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
    _values[key] = {type, text};
    Trace::write("settings", key + "=" + shown);
}

void Settings::setIntegerForKey(const std::string& key, int v) { set(key, 'i', std::to_string(v), std::to_string(v)); }
void Settings::setFloatForKey(const std::string& key, float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(v));
    set(key, 'f', buf, shown);
}
void Settings::setBoolForKey(const std::string& key, bool v) { set(key, 'b', v ? "true" : "false", v ? "true" : "false"); }
void Settings::setStringForKey(const std::string& key, const std::string& v) { set(key, 's', v, v); }

bool Settings::flush() {
    Trace::write("settings", "flush");
    if (_path.empty()) return true;
    std::string content = "# Sorvane settings: type key value\n";
    for (auto& [k, v] : _values) {
        const char* type = v.type == 'i' ? "int" : v.type == 'f' ? "float" : v.type == 'b' ? "bool" : "string";
        content += std::string(type) + " " + escape(k) + " " + escape(v.text) + "\n";
    }
    std::string dir = parentDir(_path);
    std::string tmp = _path + ".tmp";
    if (!mkdirs(dir)) {
        log("settings: cannot make the folder \"%s\": %s", dir.c_str(), std::strerror(errno));
        return false;
    }
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        log("settings: cannot write \"%s\": %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = true;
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
    if (!ok || std::rename(tmp.c_str(), _path.c_str()) != 0) {
        log("settings: cannot save \"%s\": %s", _path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    step(FlushStep::Renamed);
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine

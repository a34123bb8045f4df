#pragma once
// The stored key/value settings. Writes stay in memory until flush(), which replaces the file
// atomically (temporary file, fsync, rename): a crash at any moment leaves the old file or the
// new one, never a torn one. A missing key reads 0 / false / "".
#include <functional>
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    static Settings& instance();

    // Loads `path` (missing: empty). An unreadable file (garbled, out-of-range numbers, NUL bytes,
    // far too large) gives defaults and is kept aside, not overwritten, under a new name; both are
    // logged. Temporary files of an unfinished flush are removed. Returns false (and logs) when the
    // path is not a regular file of this user: it is left untouched and flushes save nothing.
    bool open(const std::string& path);
    const std::string& path() const { return _path; }
    // The user's data folder: $XDG_DATA_HOME/sorvane, else ~/.local/share/sorvane.
    static std::string defaultPath();

    int getIntegerForKey(const std::string& key, int def = 0) const;
    float getFloatForKey(const std::string& key, float def = 0) const;
    bool getBoolForKey(const std::string& key, bool def = false) const;
    std::string getStringForKey(const std::string& key, const std::string& def = "") const;
    void setIntegerForKey(const std::string& key, int v);
    void setFloatForKey(const std::string& key, float v);
    void setBoolForKey(const std::string& key, bool v);
    void setStringForKey(const std::string& key, const std::string& v);
    // Returns false (and logs) when the file could not be written; memory keeps the values.
    bool flush();

    // For tests: called at each step of a flush; throwing from it simulates a crash there.
    enum class FlushStep { TempOpened, TempWritten, TempSynced, Renamed };
    static void setFlushHook(std::function<void(FlushStep)> hook);

    // Takes the values of a settings file's text; false (nothing changed) when it is not one.
    bool parse(const std::string& content);

private:
    struct Value {
        char type;  // i, f, b, s
        std::string text;
    };
    void set(const std::string& key, char type, const std::string& text, const std::string& shown);
    const Value* get(const std::string& key) const;
    bool saveFailed(const std::string& what);

    std::string _path;
    std::map<std::string, Value> _values;
    bool _refused = false;
    bool _saveFailureLogged = false;
};

}  // namespace engine

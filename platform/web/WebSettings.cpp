/*
 * Copies the settings text between a file and the browser's localStorage. Restoring writes the
 * current slot's text to the file, saving reads the file back into the other slot when its stat
 * data differ from the last ones seen, and files set aside as unreadable move to keys of their
 * own. Restoring must come before the first save, which goes by whatever file is then there.
 */
#include "WebSettings.h"

#include <emscripten.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"
#include "services/FileUtils.h"

namespace platform {
namespace {

// Storage keys: the two slots, the pointer to the slot in use, and the kept-aside values. Stored
// text goes both ways whole, NULs and all (its byte length beside it), so the engine's reader
// sees what the browser keeps and refuses what it would refuse in a file.
EM_JS(char*, web_settings_load, (int* length), {
    try {
        const store = window.localStorage;
        const slot = store.getItem('sorvane.settings.current');
        // No pointer yet, or an unknown one, counts as nothing stored.
        if (slot !== 'a' && slot !== 'b') return 0;
        const text = store.getItem('sorvane.settings.' + slot);
        if (text === null) return 0;
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        // The length leaves out the terminating NUL that size counts; the shift turns a byte
        // address into an index of 32-bit ints.
        HEAP32[length >> 2] = size - 1;
        return out;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, web_settings_store, (const char* text), {
    try {
        const store = window.localStorage;
        // With no pointer yet the first save goes to 'a', the next to 'b', then 'a' again.
        const next = store.getItem('sorvane.settings.current') === 'a' ? 'b' : 'a';
        // A full storage throws here, before the pointer moves, so the old slot stays current.
        store.setItem('sorvane.settings.' + next, UTF8ToString(text));
        store.setItem('sorvane.settings.current', next);
        return 1;
    } catch (e) {
        return 0;
    }
});

// Returns the key the value was kept under, or 0.
EM_JS(char*, web_settings_keep_aside, (const char* text, int length), {
    try {
        const store = window.localStorage;
        let key = 'sorvane.settings.bad';
        // Takes the first free key: sorvane.settings.bad, then .bad.1, then .bad.2.
        for (let i = 1; store.getItem(key) !== null; ++i) key = 'sorvane.settings.bad.' + i;
        store.setItem(key, new TextDecoder().decode(HEAPU8.slice(text, text + length)));
        const size = lengthBytesUTF8(key) + 1;
        const out = _malloc(size);
        stringToUTF8(key, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});

// "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".".
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void WebSettings::restore() {
    int length = 0;
    char* text = web_settings_load(&length);
    if (!text) return;  // first visit, or no storage
    ::mkdir(folderOf(_path).c_str(), 0755);
    std::ofstream(_path, std::ios::binary).write(text, length);
    std::free(text);
}

void WebSettings::keepAsideUnreadable() {
    std::string folder = folderOf(_path);
    std::string prefix = _path.substr(folder.size() + 1) + ".bad";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        // Searching back from position 0 makes this a plain starts-with test, so numbered names
        // such as ".bad.1" match too.
        if (name.rfind(prefix, 0) != 0) continue;
        std::string file = folder + "/" + name;
        std::string text = readAll(file);
        char* key = web_settings_keep_aside(text.data(), static_cast<int>(text.size()));
        // The file is deleted only once storage holds its text; otherwise it stays.
        if (key) {
            engine::log("settings: the browser's stored settings were unreadable; they are kept under \"%s\"", key);
            std::free(key);
            ::unlink(file.c_str());
        }
    }
    ::closedir(dir);
}

void WebSettings::saveIfChanged() {
    struct stat st {};
    if (::stat(_path.c_str(), &st) != 0) return;
    long long mtime = static_cast<long long>(st.st_mtime);
    // The time is in whole seconds, so the inode is what shows a same-sized replacement within one
    // second. The initial size of -1 matches no file, so the first call stores.
    if (st.st_ino == _ino && mtime == _mtime && st.st_size == _size) return;
    _ino = st.st_ino;
    _mtime = mtime;
    _size = st.st_size;
    static bool told = false;
    if (!web_settings_store(readAll(_path).c_str()) && !told) {
        told = true;
        engine::log("settings: the browser keeps no storage for this page; progress lasts until it closes");
    }
}

}  // namespace platform

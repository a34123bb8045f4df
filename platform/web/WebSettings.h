#pragma once
// The stored settings in the browser's storage, with the desktop's guarantees. The engine keeps
// its file in the page's memory; this mirrors it. Each save writes the new text under the slot
// not in use, then switches the pointer to it: a tab closed or crashed mid-way leaves the old
// value or the new one, never half of one. A stored value the engine cannot read is kept aside
// under a key of its own (never overwritten) and the game starts from defaults.
#include <string>
#include <sys/types.h>

namespace platform {

class WebSettings {
public:
    explicit WebSettings(std::string path) : _path(std::move(path)) {}
    // Before the engine opens the file: puts the stored text there.
    void restore();
    // After the engine opened it: a file it put aside as unreadable goes to storage's keep-aside key.
    void keepAsideUnreadable();
    // Each flush replaces the file (a new one renamed over it), so a new file is new text to store.
    void saveIfChanged();

private:
    std::string _path;
    ino_t _ino = 0;
    long long _mtime = 0, _size = -1;
};

}  // namespace platform

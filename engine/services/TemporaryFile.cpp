/*
 * Makes temporary files, recognises them by name, sweeps up leftovers and moves a finished file to
 * a name that must be free. The mark and the random length tie this together: createTemporaryFile
 * builds names from them, and temporaryTarget takes names apart by them to tell the sweep what it
 * may delete.
 */
#include "services/TemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>

namespace engine {
namespace {

constexpr const char* kMark = ".sorvane.tmp.";
// Must match the length of kMark, since temporaryTarget cuts names by it.
constexpr size_t kMarkLength = 13;
constexpr size_t kRandomLength = 8;
constexpr const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kTries = 100;

bool isRandomPart(const std::string& s) {
    if (s.size() != kRandomLength) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

int createTemporaryFile(const std::string& target, std::string& temp) {
    std::random_device random;
    // The array holds 62 characters and a closing NUL, so sizeof is 63 and the last valid index is
    // 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    for (int i = 0; i < kTries; ++i) {
        temp = target + kMark;
        for (size_t k = 0; k < kRandomLength; ++k) temp += kAlphabet[pick(random)];
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already in use is worth another try; other errors go straight back with
        // errno set.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string temporaryTarget(const std::string& name) {
    if (name.size() <= kMarkLength + kRandomLength) return "";
    // For "a.png.sorvane.tmp.Ab3dEf9h", 26 characters, the mark starts at 26 - 8 - 13 = 5, which
    // leaves "a.png".
    size_t mark = name.size() - kRandomLength - kMarkLength;
    if (name.compare(mark, kMarkLength, kMark) != 0 || !isRandomPart(name.substr(mark + kMarkLength))) return "";
    return name.substr(0, mark);
}

void sweepTemporaryFiles(const std::string& folder, const std::function<bool(const std::string&)>& wanted) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    int dfd = ::dirfd(dir);
    while (dirent* e = ::readdir(dir)) {
        std::string target = temporaryTarget(e->d_name);
        if (target.empty() || !wanted(target)) continue;
        struct stat st {};
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(dir);
}

bool renameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // Where the file system cannot rename so: a second name that must be new, then the first goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());  // the file has its name whatever becomes of the old one
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) return false;
#endif
    // Nor take a second name (a FAT stick, a browser page's files in memory): look, then rename.
    struct stat st {};
    // lstat also finds a link that points nowhere, so that name counts as taken too.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace engine

/*
 * Draws part of a level into an off-screen texture, stores the pixels as the next numbered PNG,
 * and lists or deletes such files. A tap on the camera runs Take, which collects the subject,
 * draws it, reads the pixels back and hands them to Save. Listing and deleting share one test of a
 * file, isPhoto, which checks the name before it opens anything. Two variables outlive the calls:
 * lastNumber, which only grows, and keeper, which is told of a save or a deletion after the disk
 * has changed.
 */
#include "levels/makeover/PhotoBooth.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "levels/makeover/MakeoverLevel.h"
#include "services/PictureHeader.h"
#include "services/TemporaryFile.h"
#include "shared/GameState.h"
#include "shared/VelSound.h"

using namespace engine;
namespace fs = std::filesystem;

namespace PhotoBooth {

namespace {

constexpr const char* kPrefix = "Sorvane_";
constexpr float kFlashTime = 0.35f;
constexpr int kFlashZ = 70, kCameraZ = 55;
constexpr Color4F kPaper{1, 1, 1, 1};
Keeper* keeper = nullptr;
using Number = long long;  // never wraps: past the last number there are no more photos
constexpr Number kLastNumber = LLONG_MAX;
constexpr int kNameTries = 100;  // names taken by files that are not photos, skipped
Number lastNumber = 0;  // never reused in one run, so a deleted photo's picture is never shown for a new one

void trace(const std::string& text) { Trace::write("photo", text); }

std::string home() {
    const char* h = std::getenv("HOME");
    return h && *h ? h : ".";
}

// XDG_PICTURES_DIR="$HOME/Pictures" from the user-dirs file, if it names one.
std::string fromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path file = fs::path(config && *config ? config : home() + "/.config") / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // The prefix test runs first, so back() is never asked of an empty line. A line holding
        // just the key passes both tests, but its value comes out empty and is turned down below.
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string v = line.substr(key.size(), line.size() - key.size() - 1);
        if (v.rfind("$HOME", 0) == 0) v = home() + v.substr(5);
        // A relative path is not accepted, which rules out $HOME when home() falls back to ".".
        if (!v.empty() && v.front() == '/') return v;
    }
    return "";
}

// The number of a file named as the game names its photos: "Sorvane_", the number with at least
// three digits (no other leading zeros), ".png". 0 for any other name.
Number numberOf(const std::string& name) {
    const std::string_view prefix = kPrefix, suffix = ".png";
    std::string_view n = name;
    // The length test comes first because a shorter name would make the unsigned subtractions
    // wrap. "Sorvane_.png" has exactly the combined length and fails for want of digits.
    if (n.size() <= prefix.size() + suffix.size() || n.substr(0, prefix.size()) != prefix ||
        n.substr(n.size() - suffix.size()) != suffix)
        return 0;
    std::string_view digits = n.substr(prefix.size(), n.size() - prefix.size() - suffix.size());
    // Accepts just the spelling nameOf writes, so each number has one file name: "042" and "1000"
    // pass, "42" and "0042" do not. "000" gets through here but yields 0, which means no photo.
    if (digits.size() < 3 || (digits.size() > 3 && digits.front() == '0')) return 0;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    Number number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return ec == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

std::string nameOf(Number number) {
    char name[48];
    // Pads to three digits and grows beyond them: 7 gives 007, 1234 stays whole. The longest name,
    // with 19 digits, needs 32 bytes with its terminator.
    std::snprintf(name, sizeof name, "%s%03lld.png", kPrefix, number);
    return name;
}

// A regular file (not a link, nothing that would block a read) whose header is a PNG the game can show.
bool showable(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    uint8_t head[kPictureHeaderBytes];
    // The type is asked of the open descriptor, not of the path, so it describes the very file
    // that is read next.
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ssize_t got = regular ? ::read(fd, head, sizeof head) : -1;
    ::close(fd);
    PictureHeader header;
    std::string why;
    return got > 0 && readPictureHeader(head, static_cast<size_t>(got), header, why);
}

bool isPhoto(const std::string& path) { return numberOf(fs::path(path).filename().string()) > 0 && showable(path); }

// One log line and the sound; no path.
std::string failed(const std::string& why) {
    log("photo: could not save: %s", why.c_str());
    trace("could not save: " + why);
    VelSound::playEffect(kCouldNotSave);
    return "";
}

// The nodes that make the photo: the room and the princess, not the panels or the chrome.
std::vector<Node*> subjectOf(MakeoverLevel* level) {
    std::vector<Node*> nodes;
    // pCover is not a member of the level, so it counts only while it is this level's own child.
    if (pCover && pCover->getParent() == level) nodes.push_back(pCover);
    if (level->Character_Layer) nodes.push_back(level->Character_Layer);
    return nodes;
}

// Draws the level as the screen shows it, with everything but `subject` (panels, chrome, bursts)
// hidden for the moment of the drawing.
void drawOnly(RenderTexture* photo, MakeoverLevel* level, const std::vector<Node*>& subject) {
    // Remembers just the children hidden here, so those that were invisible before stay so
    // afterwards.
    std::vector<Node*> hidden;
    for (Node* child : level->getChildren()) {
        if (!child->isVisible() || std::find(subject.begin(), subject.end(), child) != subject.end()) continue;
        child->setVisible(false);
        hidden.push_back(child);
    }
    photo->drawNode(level);
    for (Node* child : hidden) child->setVisible(true);
}

void flash(MakeoverLevel* level) {
    LayerColor* white = LayerColor::create(Color4B{255, 255, 255, 255});
    level->addChild(white, kFlashZ);
    white->runAction(Sequence::create(FadeTo::create(kFlashTime, 0), CallFunc::create([white] { white->removeFromParent(); })));
}

}  // namespace

bool Enabled() { return Settings::instance().getBoolForKey(kSettingKey, true); }

std::string Folder() {
    const char* env = std::getenv("XDG_PICTURES_DIR");
    std::string base = env && *env ? env : fromUserDirs();
    if (base.empty()) base = home() + "/Pictures";
    return (fs::path(base) / "Sorvane").string();
}

std::vector<std::string> Photos() {
    std::vector<std::pair<Number, std::string>> found;
    std::error_code ec;
    // A missing folder sets ec and gives an empty list; an error midway ends the loop with what
    // was found so far.
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec))
        if (std::string path = it->path().string(); isPhoto(path))
            found.emplace_back(numberOf(it->path().filename().string()), path);
    // Sorts by number, since as text Sorvane_1000 would come before Sorvane_999.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& f : found) paths.push_back(f.second);
    return paths;
}

bool Delete(const std::string& path) {
    if (!isPhoto(path)) {
        log("photo: \"%s\" is not one of the game's photos; it is left alone", path.c_str());
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        log("photo: could not delete \"%s\": %s", path.c_str(), std::strerror(errno));
        return false;
    }
    trace("deleted " + path);
    if (keeper) keeper->removed(path);
    return true;
}

void Sweep_Temporary_Files() {
    sweepTemporaryFiles(Folder(), [](const std::string& target) { return numberOf(target) > 0; });
}

std::string Save(int width, int height, const std::vector<uint8_t>& rgba) {
    std::error_code ec;
    fs::path folder = Folder();
    fs::create_directories(folder, ec);
    if (ec) return failed(folder.string() + ": " + ec.message());
    // Goes on from the highest number on disk or the last one tried in this run, whichever is
    // larger. With 001 and 003 on disk the next is 004; if that is deleted, the one after is still
    // 005.
    for (const std::string& p : Photos()) lastNumber = std::max(lastNumber, numberOf(fs::path(p).filename().string()));
    // The bound on lastNumber keeps the increment from overflowing. A name can be taken although
    // Photos() did not list it, for example by a file without a readable header; the next number
    // is then tried.
    for (int i = 0; i < kNameTries && lastNumber < kLastNumber; ++i) {
        std::string path = (folder / nameOf(++lastNumber)).string(), error;
        PngWrite written = writePng(path, width, height, rgba, error);
        if (written == PngWrite::NameTaken) continue;
        if (written == PngWrite::Failed) return failed(path + ": " + error);
        trace("saved " + path);
        if (keeper) keeper->saved(path);
        return path;
    }
    return failed(lastNumber == kLastNumber ? "no photo number is left" : "every name tried is taken");
}

std::string Take(MakeoverLevel* level) {
    std::vector<Node*> subject = subjectOf(level);
    if (subject.empty()) return failed("nothing to photograph");
    Size win = Director::getInstance().getWinSize();
    RenderTexture* photo = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!photo) return failed("no picture to draw into");
    photo->beginWithClear(kPaper.r, kPaper.g, kPaper.b, kPaper.a);
    drawOnly(photo, level, subject);
    photo->end();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!photo->readPixels(rgba, w, h)) return failed("this screen keeps no pixels");
    return Save(w, h, rgba);
}

void Set_Keeper(Keeper* k) { keeper = k; }

void Not_Kept(const std::string& path, const std::string& why) {
    // The keeper is not told of this removal, as it has no copy to drop. An error from the removal
    // itself is ignored.
    std::error_code ec;
    fs::remove(path, ec);
    failed(path + ": " + why);
}

void Attach(MakeoverLevel* level) {
    if (!Enabled()) return;
    MenuItemImage* camera = MenuItemImage::create(kCamera, kCamera, [level](Ref*) {
        VelSound::playEffect(kShutter);
        // The returned path is ignored, so the flash follows a failed save too.
        Take(level);
        flash(level);
    });
    camera->setTag(kCameraTag);
    Size win = Director::getInstance().getWinSize();
    // Measured from the window's centre, where the menu's origin lies: in a 768 by 1024 window
    // {690, 975} becomes {306, 463}.
    camera->setPosition(kCameraAt - Vec2(win.width / 2, win.height / 2));
    Menu* menu = Menu::create(camera);
    level->addChild(menu, kCameraZ);
}

}  // namespace PhotoBooth

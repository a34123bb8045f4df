#include "levels/makeover/PhotoBooth.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "levels/makeover/MakeoverLevel.h"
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
int lastNumber = 0;  // never reused in one run, so a deleted photo's picture is never shown for a new one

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
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string v = line.substr(key.size(), line.size() - key.size() - 1);
        if (v.rfind("$HOME", 0) == 0) v = home() + v.substr(5);
        if (!v.empty() && v.front() == '/') return v;
    }
    return "";
}

int numberOf(const fs::path& p) {
    std::string n = p.filename().string();
    if (n.rfind(kPrefix, 0) != 0 || p.extension() != ".png") return -1;
    return std::atoi(n.c_str() + std::char_traits<char>::length(kPrefix));
}

// One log line and the sound; no path.
std::string failed(const std::string& why) {
    log("photo: could not save: %s", why.c_str());
    trace("could not save: " + why);
    VelSound::playEffect(kCouldNotSave);
    return "";
}

// The nodes that make the photo: the room and the princess, not the panels or the chrome.
std::vector<Node*> subjectOf(LevelChrome* level) {
    auto* m = dynamic_cast<MakeoverLevel*>(level);
    if (!m) return {};
    std::vector<Node*> nodes;
    if (pCover && pCover->getParent() == level) nodes.push_back(pCover);
    if (m->Character_Layer) nodes.push_back(m->Character_Layer);
    return nodes;
}

// Draws the level as the screen shows it, with everything but `subject` (panels, chrome, bursts)
// hidden for the moment of the drawing.
void drawOnly(RenderTexture* photo, LevelChrome* level, const std::vector<Node*>& subject) {
    std::vector<Node*> hidden;
    for (Node* child : level->getChildren()) {
        if (!child->isVisible() || std::find(subject.begin(), subject.end(), child) != subject.end()) continue;
        child->setVisible(false);
        hidden.push_back(child);
    }
    photo->drawNode(level);
    for (Node* child : hidden) child->setVisible(true);
}

void flash(LevelChrome* level) {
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
    std::vector<std::pair<int, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec))
        if (int n = numberOf(it->path()); n >= 0 && it->is_regular_file(ec)) found.emplace_back(n, it->path().string());
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& f : found) paths.push_back(f.second);
    return paths;
}

bool Delete(const std::string& path) {
    std::error_code ec;
    if (!fs::remove(path, ec)) {
        log("photo: could not delete \"%s\": %s", path.c_str(), ec ? ec.message().c_str() : "not there");
        return false;
    }
    trace("deleted " + path);
    if (keeper) keeper->removed(path);
    return true;
}

std::string Take(LevelChrome* level) {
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

    std::error_code ec;
    fs::path folder = Folder();
    fs::create_directories(folder, ec);
    if (ec) return failed(folder.string() + ": " + ec.message());
    for (const std::string& p : Photos()) lastNumber = std::max(lastNumber, numberOf(p));
    char name[32];
    std::snprintf(name, sizeof name, "%s%03d.png", kPrefix, ++lastNumber);
    std::string path = (folder / name).string();
    std::string error;
    if (!writePng(path, w, h, rgba, error)) return failed(path + ": " + error);
    trace("saved " + path);
    if (keeper) keeper->saved(path);
    return path;
}

void setKeeper(Keeper* k) { keeper = k; }

void NotKept(const std::string& path, const std::string& why) {
    std::error_code ec;
    fs::remove(path, ec);
    failed(path + ": " + why);
}

void Attach(LevelChrome* level) {
    if (!Enabled() || !dynamic_cast<MakeoverLevel*>(level)) return;
    MenuItemImage* camera = MenuItemImage::create(kCamera, kCamera, [level](Ref*) {
        VelSound::playEffect(kShutter);
        Take(level);
        flash(level);
    });
    camera->setTag(kCameraTag);
    Size win = Director::getInstance().getWinSize();
    camera->setPosition(kCameraAt - Vec2(win.width / 2, win.height / 2));
    Menu* menu = Menu::create(camera);
    level->addChild(menu, kCameraZ);
}

}  // namespace PhotoBooth

/*
 * Hands out textures by name and manages the slot numbers that keepers file their data under.
 * TextureCache reads a picture's size from its header, creates the Texture and holds it until
 * removeAll. A Texture takes a slot when built; when destroyed it tells the keepers, then returns
 * the slot. The mutex guards the slots, not the keeper list.
 */
#include "services/Texture.h"

#include <algorithm>
#include <mutex>

#include "base/Log.h"
#include "services/FileUtils.h"
#include "services/PictureHeader.h"

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<unsigned> freeSlots;
    unsigned nextSlot = 0;
    std::vector<TextureKeeper*> keepers;  // game thread only
};

// Never destroyed: textures may still go at exit.
Registry& registry() {
    static Registry* r = new Registry();
    return *r;
}

unsigned takeSlot() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Returned numbers go out again before new ones, which keeps slots small: with 0, 1 and 2
    // handed out and 1 given back, the next texture gets 1 and the one after it 3.
    if (r.freeSlots.empty()) return r.nextSlot++;
    unsigned slot = r.freeSlots.back();
    r.freeSlots.pop_back();
    return slot;
}

}  // namespace

Texture::Texture(Source source, std::string name, int width, int height)
    : _source(source), _name(std::move(name)), _width(width), _height(height), _slot(takeSlot()) {}

Texture::~Texture() {
    Registry& r = registry();
    // Keepers are told while the slot is still taken; freed earlier, it could go to a new texture
    // before they dropped the old data. textureGone must not change the keeper list being walked
    // here.
    for (TextureKeeper* k : r.keepers) k->textureGone(this);
    std::lock_guard<std::mutex> lock(r.mutex);
    r.freeSlots.push_back(_slot);
}

void Texture::addKeeper(TextureKeeper* keeper) {
    auto& keepers = registry().keepers;
    if (std::find(keepers.begin(), keepers.end(), keeper) == keepers.end()) keepers.push_back(keeper);
}

void Texture::removeKeeper(TextureKeeper* keeper) { std::erase(registry().keepers, keeper); }

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture* TextureCache::find(const std::string& name) const {
    for (auto& [n, t] : _textures)
        if (n == name) return t;
    return nullptr;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* t = find(name)) return t;
    // A missing picture is looked for and logged once; its name stays refused until removeAll.
    if (std::find(_failed.begin(), _failed.end(), name) != _failed.end()) return nullptr;
    // Only the header is read here: drawing backends decode the pixels when they need them.
    auto head = name.empty() ? std::nullopt : FileUtils::readFile(name, kPictureHeaderBytes);
    PictureHeader header;
    std::string why;
    if (!head) {
        _failed.push_back(name);
        log("engine: cannot load picture \"%s\"", name.c_str());
        return nullptr;
    }
    bool readable = readPictureHeader(head->data(), head->size(), header, why);
    if (!readable) log("engine: cannot load picture \"%s\": %s; a placeholder is shown", name.c_str(), why.c_str());
    auto* t = readable ? new Texture(Texture::Source::File, name, header.width, header.height)
                       : new Texture(Texture::Source::Placeholder, name, kPlaceholderSide, kPlaceholderSide);
    _textures.emplace_back(name, t);
    return t;
}

Texture* TextureCache::addImageFromMemory(const std::string& key, std::vector<uint8_t> bytes) {
    if (Texture* t = find(key)) return t;
    PictureHeader header;
    std::string why;
    // The whole picture is at hand here, so its chunks are checked too. A failure caches nothing,
    // and the same key can be tried again.
    if (!readPictureHeader(bytes.data(), bytes.size(), header, why) || !checkPictureChunks(bytes.data(), bytes.size(), why)) {
        log("engine: cannot read embedded picture \"%s\": %s", key.c_str(), why.c_str());
        return nullptr;
    }
    auto* t = new Texture(Texture::Source::Memory, key, header.width, header.height);
    t->setEncoded(std::move(bytes));
    _textures.emplace_back(key, t);
    return t;
}

void TextureCache::removeAll() {
    std::vector<std::pair<std::string, Texture*>> old;
    // Emptied before the releases, so code they trigger finds no released pointers in the cache.
    old.swap(_textures);
    for (auto& [n, t] : old) t->release();
    _failed.clear();
}

}  // namespace engine

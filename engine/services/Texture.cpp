#include "services/Texture.h"

#include <algorithm>

#include "base/Log.h"
#include "render/Renderer.h"
#include "runtime/Director.h"
#include "services/FileUtils.h"
#include "services/PictureHeader.h"

namespace engine {

Texture::~Texture() {
    if (Renderer* r = Director::getInstance().getRenderer()) r->releaseTexture(this);
}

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
    old.swap(_textures);
    for (auto& [n, t] : old) t->release();
    _failed.clear();
}

}  // namespace engine

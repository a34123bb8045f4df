#include "services/Texture.h"

#include <algorithm>

#include "base/Log.h"
#include "render/Renderer.h"
#include "runtime/Director.h"
#include "services/FileUtils.h"
#include "stb_image.h"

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
    int w = 0, h = 0, comp = 0;
    std::string path = FileUtils::fullPath(name);
    // Only the header is read here: drawing backends decode the pixels when they need them.
    if (name.empty() || !FileUtils::exists(name) || !stbi_info(path.c_str(), &w, &h, &comp) || w <= 0 || h <= 0) {
        _failed.push_back(name);
        log("engine: cannot load picture \"%s\"", name.c_str());
        return nullptr;
    }
    auto* t = new Texture(Texture::Source::File, name, w, h);
    _textures.emplace_back(name, t);
    return t;
}

Texture* TextureCache::addImageFromMemory(const std::string& key, std::vector<uint8_t> bytes) {
    if (Texture* t = find(key)) return t;
    int w = 0, h = 0, comp = 0;
    if (bytes.empty() || !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &comp)) {
        log("engine: cannot read embedded picture \"%s\"", key.c_str());
        return nullptr;
    }
    auto* t = new Texture(Texture::Source::Memory, key, w, h);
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

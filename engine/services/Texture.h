#pragma once
// A picture the renderer can draw: its size is known up front (read from the file's header);
// the pixels are decoded by the backend that draws it, when it first does. What a backend makes of
// a picture (its pixels on the GPU, where on a page) is the backend's own, kept by the texture's slot.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"

namespace engine {

// The side of the placeholder that stands in for a picture file that cannot be read.
inline constexpr int kPlaceholderSide = 96;

class Texture;

// Whoever keeps something of textures (a drawing backend: their pixels on the GPU) hears of each
// texture that goes, just before it does.
class TextureKeeper {
public:
    virtual void textureGone(Texture* texture) = 0;

protected:
    ~TextureKeeper() = default;
};

class Texture : public Ref {
public:
    // Placeholder: a picture file there is but that cannot be read, drawn as a framed cross.
    enum class Source { File, Memory, RenderTarget, Placeholder };

    Texture(Source source, std::string name, int width, int height);
    ~Texture() override;
    bool init() { return true; }

    Source getSource() const { return _source; }
    // File name (as the game asked for it), or a key for memory and render-target pictures.
    const std::string& getName() const { return _name; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }
    // Encoded picture bytes of a Memory texture.
    const std::vector<uint8_t>& getEncoded() const { return _encoded; }
    void setEncoded(std::vector<uint8_t> bytes) { _encoded = std::move(bytes); }
    // A small number no other living texture has (a texture gone gives its number back), so a
    // keeper can file what it knows of each in a plain array.
    unsigned getSlot() const { return _slot; }

    // Keepers hear of every texture that goes, from the call on until they are removed.
    static void addKeeper(TextureKeeper* keeper);
    static void removeKeeper(TextureKeeper* keeper);

private:
    Source _source;
    std::string _name;
    int _width, _height;
    unsigned _slot;
    std::vector<uint8_t> _encoded;
};

class TextureCache {
public:
    static TextureCache& instance();
    // nullptr (and one log line naming the file) when the picture is missing. A file that is not a
    // picture it can show (not a PNG, cut short, too large) gives a placeholder of kPlaceholderSide,
    // so whatever shows it keeps an area, and one log line that says why.
    Texture* addImage(const std::string& name);
    // A picture from encoded bytes (PNG and the other formats stb_image reads), cached under `key`.
    Texture* addImageFromMemory(const std::string& key, std::vector<uint8_t> bytes);
    Texture* find(const std::string& name) const;
    void removeAll();
    size_t size() const { return _textures.size(); }

private:
    std::vector<std::pair<std::string, Texture*>> _textures;  // retained
    std::vector<std::string> _failed;
};

}  // namespace engine

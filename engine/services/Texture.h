#pragma once
// A picture the renderer can draw: its size is known up front (read from the file's header);
// the pixels are decoded by the backend that draws it, when it first does.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"

namespace engine {

// The side of the placeholder that stands in for a picture file that cannot be read.
inline constexpr int kPlaceholderSide = 96;

class Texture : public Ref {
public:
    // Placeholder: a picture file there is but that cannot be read, drawn as a framed cross.
    enum class Source { File, Memory, RenderTarget, Placeholder };

    Texture(Source source, std::string name, int width, int height)
        : _source(source), _name(std::move(name)), _width(width), _height(height) {}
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

    // The backend's own handle and whether decoding already failed (so it is logged once).
    uint32_t backendId = 0;
    uint32_t backendAux = 0;
    bool decodeFailed = false;
    // Where the picture lies in the backend's texture: all of it, or a corner of a shared page.
    float backendU0 = 0, backendV0 = 0, backendU1 = 1, backendV1 = 1;
    int backendPage = -1;
    unsigned backendFrame = 0;  // the backend's frame it was last drawn in

private:
    Source _source;
    std::string _name;
    int _width, _height;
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

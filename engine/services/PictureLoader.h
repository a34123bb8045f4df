#pragma once
// Decodes pictures ahead of their first draw. When a scene is asked for, every picture in its tree
// that the drawing backend has not seen yet is decoded on worker threads, so by the time the scene's
// first frame is drawn its pixels are waiting and only the upload is left. Only a backend that
// needs pixels turns it on; the headless build never decodes anything.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "base/Ref.h"

namespace engine {

class Node;
class Texture;

// RGBA, top row first, colour already multiplied by alpha, framed by a border of its own edge
// pixels `kBorder` wide (what a backend that shares textures between pictures filters against).
struct DecodedPicture {
    static constexpr int kBorder = 1;
    int width = 0, height = 0;    // the picture's own size, without the border
    std::vector<uint8_t> pixels;  // (width + 2 kBorder) x (height + 2 kBorder)
    bool ok() const { return !pixels.empty(); }
    // The picture without its border.
    std::vector<uint8_t> unframed() const;
};

// Decodes a File or Memory picture here and now (empty on failure).
DecodedPicture decodePicture(const Texture& texture);

class PictureLoader {
public:
    static PictureLoader& instance();
    ~PictureLoader();

    // Starts decoding the pictures `scene` shows that have no pixels on the backend yet. Replaces
    // the previous request: what it decoded and nobody took is dropped.
    void request(Node* scene);
    // The pixels of `texture`: waits for its decoding if it was requested, decodes it here otherwise.
    DecodedPicture take(Texture* texture);
    // When `texture` is one of the last request's pictures that nobody took yet: all of them, tallest
    // first, so the backend lays out a scene's pictures together when the first is drawn.
    std::vector<RefPtr<Texture>> takeGroup(const Texture* texture);
    // The same for whichever of them comes first: the backend lays a scene out before it draws.
    std::vector<RefPtr<Texture>> takeGroup();
    // Whether take(texture) would hand its pixels over without waiting or decoding.
    bool ready(const Texture* texture);
    // The last request's pictures that the backend already held when it was made.
    const std::vector<RefPtr<Texture>>& alreadyDrawable() const { return _drawable; }
    size_t pending() const { return _entries.size(); }

private:
    struct Job;
    struct Entry {
        RefPtr<Texture> texture;
        std::shared_ptr<Job> job;
    };
    void work();

    std::vector<Entry> _entries;  // game thread only
    std::vector<RefPtr<Texture>> _drawable;
    bool _groupTaken = true;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Job>> _queue;
    std::vector<std::thread> _workers;
    bool _stopping = false;
    bool _noThreads = false;
};

}  // namespace engine

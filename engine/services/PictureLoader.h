#pragma once
// Decodes pictures ahead of their first draw. When a scene is asked for, the drawing backend hands
// over those of the scene's pictures it has not got yet; they are decoded on worker threads (or by
// the platform's own decoder, where it has one), so by the time the scene's first frame is drawn
// their pixels are waiting and only the upload is left. Only a backend that needs pixels asks; the
// headless build never decodes anything.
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

class Texture;

// A picture the platform keeps decoded where this process's memory does not reach (the browser's
// ImageBitmap): the backend has it put straight into the texture it has bound.
class OutsidePicture {
public:
    virtual ~OutsidePicture() = default;
    // Puts it with its first pixel at (x, y) of the bound texture, top row first: framed by a
    // border of its own edge pixels (DecodedPicture::kBorder wide), or the picture alone.
    virtual void place(int x, int y, bool framed) const = 0;
};

// RGBA, top row first, colour already multiplied by alpha, framed by a border of its own edge
// pixels `kBorder` wide (what a backend that shares textures between pictures filters against).
struct DecodedPicture {
    static constexpr int kBorder = 1;
    int width = 0, height = 0;    // the picture's own size, without the border
    std::vector<uint8_t> pixels;  // (width + 2 kBorder) x (height + 2 kBorder)
    // Why the pixels are the placeholder's, for a file whose pixels could not be read ("truncated").
    std::string failure;
    std::shared_ptr<const OutsidePicture> outside;  // instead of the pixels
    bool ok() const { return !pixels.empty() || outside; }
    // The picture without its border.
    std::vector<uint8_t> unframed() const;
};

// Decodes a picture here and now: a file's or memory's that cannot be decoded, and a Placeholder,
// come as the placeholder's framed cross at the texture's size (a file's with the reason).
DecodedPicture decodePicture(const Texture& texture);

// A platform's own decoder, for a platform where the game's thread cannot wait for its workers (the
// browser's page has one thread; the browser decodes off it). The loader hands it whole, checked
// files when a scene is asked for; whatever it cannot do, the loader's own decoder does when the
// picture is first drawn.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // Starts decoding `file`, a whole PNG of that size whose chunks fit in it; 0 when it cannot.
    virtual int start(const std::vector<uint8_t>& file, int width, int height) = 0;
    // Whether the picture is decoded, or the decoder gave up on it.
    virtual bool finished(int handle) = 0;
    // A finished picture (null when it could not be decoded); the handle is done with.
    virtual std::shared_ptr<const OutsidePicture> take(int handle) = 0;
    // Forgets a picture nobody will take.
    virtual void drop(int handle) = 0;
};

class PictureLoader {
public:
    static PictureLoader& instance();
    ~PictureLoader();

    // Starts decoding `pictures`, and after them `later` (those the scene shows later, a mask's
    // shape: nobody waits for them). Render targets, and a picture named twice, are passed over.
    // Replaces the previous request: what it decoded and nobody took is dropped.
    void request(const std::vector<Texture*>& pictures, const std::vector<Texture*>& later = {});
    // The pixels of `texture`: waits for its decoding if it was requested, decodes it here otherwise.
    // A file that could not be decoded is logged here, once, with why.
    DecodedPicture take(Texture* texture);
    // When `texture` is one of the last request's pictures that nobody took yet: all of them (but
    // those shown later), tallest first, so the backend lays out a scene's pictures together when
    // the first is drawn.
    std::vector<RefPtr<Texture>> takeGroup(const Texture* texture);
    // The same for whichever of them comes first: the backend lays a scene out before it draws.
    std::vector<RefPtr<Texture>> takeGroup();
    // Whether take(texture) would hand its pixels over without waiting or decoding.
    bool ready(const Texture* texture);
    size_t pending() const { return _entries.size(); }
    // Whether worker threads or the platform's decoder are still decoding pictures of the last
    // request (those shown later aside).
    bool decoding();
    // The platform's decoder takes the place of the worker threads (null: the threads again).
    void setDecoder(PictureDecoder* decoder) { _decoder = decoder; }
    // Pictures handed out so far: from the platform's decoder, and decoded here when taken.
    struct Counts {
        unsigned outside = 0, here = 0;
    };
    const Counts& counts() const { return _counts; }

private:
    struct Job;
    struct Entry {
        RefPtr<Texture> texture;
        std::shared_ptr<Job> job;
        bool later;  // shown after the scene starts: not laid out with it, nor waited for
    };
    void work();
    DecodedPicture decoded(Texture* texture);
    void startOutside(Job& job, const Texture& texture);

    std::vector<Entry> _entries;  // game thread only
    bool _groupTaken = true;
    std::vector<std::string> _toldFailures;  // pictures whose placeholder was logged

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Job>> _queue;
    std::vector<std::thread> _workers;
    bool _stopping = false;
    bool _noThreads = false;
    PictureDecoder* _decoder = nullptr;
    Counts _counts;
};

}  // namespace engine

#include "services/PictureLoader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "scene/Node.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "services/FileUtils.h"
#include "services/PictureHeader.h"
#include "services/Texture.h"
#include "stb_image.h"

namespace engine {

struct PictureLoader::Job {
    std::string path;               // a File picture
    std::vector<uint8_t> encoded;   // a Memory picture's bytes (a copy: the texture may go first)
    std::mutex mutex;
    std::condition_variable doneSignal;
    bool started = false;  // a worker has it
    bool done = false;
    DecodedPicture result;
};

namespace {

void premultiply(unsigned char* px, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, px += 4) {
        unsigned a = px[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned char>((px[c] * a + 127) / 255);
    }
}

bool readWhole(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

DecodedPicture decode(const std::string& path, const std::vector<uint8_t>& encoded) {
    DecodedPicture out;
    // Whole in memory first, so no chunk that claims more than the file holds reaches the decoder.
    std::vector<uint8_t> file;
    if (!path.empty() && !readWhole(path, file)) return out;
    const std::vector<uint8_t>& bytes = path.empty() ? encoded : file;
    std::string why;
    if (!checkPictureChunks(bytes.data(), bytes.size(), why)) return out;
    int comp = 0;
    unsigned char* px =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &out.width, &out.height, &comp, 4);
    if (!px || out.width <= 0 || out.height <= 0) {
        if (px) stbi_image_free(px);
        return {};
    }
    premultiply(px, static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // The copy out of the decoder's buffer puts the border round it on the way.
    constexpr int b = DecodedPicture::kBorder;
    size_t w = static_cast<size_t>(out.width), fw = w + 2 * b;
    out.pixels.resize(fw * (static_cast<size_t>(out.height) + 2 * b) * 4);
    for (int y = -b; y < out.height + b; ++y) {
        const unsigned char* src = px + static_cast<size_t>(std::clamp(y, 0, out.height - 1)) * w * 4;
        uint8_t* row = &out.pixels[static_cast<size_t>(y + b) * fw * 4];
        std::memcpy(row + b * 4, src, w * 4);
        for (int k = 0; k < b; ++k) {
            std::memcpy(row + k * 4, src, 4);
            std::memcpy(row + (b + w + static_cast<size_t>(k)) * 4, src + (w - 1) * 4, 4);
        }
    }
    stbi_image_free(px);
    return out;
}

// The pictures a tree shows: those still to decode, and those the backend already has.
void collect(Node* node, std::vector<Texture*>& toDecode, std::vector<RefPtr<Texture>>& drawable) {
    Texture* t = nullptr;
    if (auto* s = dynamic_cast<Sprite*>(node))
        t = s->getTexture();
    else if (auto* p = dynamic_cast<ParticleSystem*>(node))
        t = p->getTexture();
    if (t && !t->decodeFailed && t->getSource() != Texture::Source::RenderTarget) {
        if (!t->backendId && std::find(toDecode.begin(), toDecode.end(), t) == toDecode.end())
            toDecode.push_back(t);
        else if (t->backendId)
            drawable.push_back(t);
    }
    for (Node* c : node->getChildren()) collect(c, toDecode, drawable);
}

}  // namespace

std::vector<uint8_t> DecodedPicture::unframed() const {
    size_t w = static_cast<size_t>(width), fw = w + 2 * kBorder;
    std::vector<uint8_t> out(w * static_cast<size_t>(height) * 4);
    for (size_t y = 0; y < static_cast<size_t>(height); ++y)
        std::memcpy(&out[y * w * 4], &pixels[((y + kBorder) * fw + kBorder) * 4], w * 4);
    return out;
}

DecodedPicture decodePicture(const Texture& texture) {
    if (texture.getSource() == Texture::Source::File) return decode(FileUtils::fullPath(texture.getName()), {});
    if (texture.getSource() == Texture::Source::Memory) return decode({}, texture.getEncoded());
    return {};
}

PictureLoader& PictureLoader::instance() {
    static PictureLoader loader;
    return loader;
}

PictureLoader::~PictureLoader() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& w : _workers) w.join();
}

void PictureLoader::work() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Decoding is background work: the game thread and the GPU driver's threads come first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            job = std::move(_queue.front());
            _queue.pop_front();
            std::lock_guard<std::mutex> jl(job->mutex);  // the same order as request()
            job->started = true;
        }
        DecodedPicture result = decode(job->path, job->encoded);
        std::lock_guard<std::mutex> lock(job->mutex);
        job->result = std::move(result);
        job->done = true;
        job->doneSignal.notify_all();
    }
}

void PictureLoader::request(Node* scene) {
    if (!scene) return;
    std::vector<Texture*> wanted;
    _drawable.clear();
    collect(scene, wanted, _drawable);
    std::vector<Entry> kept;
    std::vector<std::shared_ptr<Job>> fresh;
    for (Texture* t : wanted) {
        auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.texture.get() == t; });
        if (it != _entries.end()) {
            kept.push_back(std::move(*it));
            continue;
        }
        auto job = std::make_shared<Job>();
        if (t->getSource() == Texture::Source::File)
            job->path = FileUtils::fullPath(t->getName());
        else
            job->encoded = t->getEncoded();
        kept.push_back({t, job});
        fresh.push_back(std::move(job));
    }
    _entries = std::move(kept);
    _groupTaken = false;
    if (_entries.empty() && _workers.empty()) return;  // nothing to decode, nobody to tell
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Drop what was queued for an earlier request and not started yet.
        _queue.clear();
        for (auto& j : fresh) _queue.push_back(j);
        for (const Entry& e : _entries)
            if (std::find(fresh.begin(), fresh.end(), e.job) == fresh.end()) {
                std::lock_guard<std::mutex> jl(e.job->mutex);
                if (!e.job->started) _queue.push_back(e.job);
            }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        _noThreads = true;  // a browser build without threads cannot start one (nor catch the failure)
#endif
        if (_workers.empty() && !_noThreads) {
            unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
            try {
                for (unsigned i = 0; i < n; ++i) _workers.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                // No threads to be had: pictures decode when first drawn.
                _noThreads = true;
            }
        }
    }
    _wake.notify_all();
}

DecodedPicture PictureLoader::take(Texture* texture) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.texture.get() == texture; });
    if (it == _entries.end()) return decodePicture(*texture);
    std::shared_ptr<Job> job = it->job;
    _entries.erase(it);
    {
        // Not started yet: do it here rather than wait for a worker to get round to it.
        std::lock_guard<std::mutex> lock(_mutex);
        auto queued = std::find(_queue.begin(), _queue.end(), job);
        if (queued != _queue.end()) {
            _queue.erase(queued);
            return decodePicture(*texture);
        }
    }
    std::unique_lock<std::mutex> lock(job->mutex);
    job->doneSignal.wait(lock, [&] { return job->done; });
    return std::move(job->result);
}

std::vector<RefPtr<Texture>> PictureLoader::takeGroup() {
    return _entries.empty() ? std::vector<RefPtr<Texture>>{} : takeGroup(_entries.front().texture.get());
}

bool PictureLoader::ready(const Texture* texture) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.texture.get() == texture; });
    if (it == _entries.end()) return false;
    std::lock_guard<std::mutex> lock(it->job->mutex);
    return it->job->done;
}

std::vector<RefPtr<Texture>> PictureLoader::takeGroup(const Texture* texture) {
    std::vector<RefPtr<Texture>> group;
    if (_groupTaken ||
        std::none_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.texture.get() == texture; }))
        return group;
    _groupTaken = true;
    for (const Entry& e : _entries) group.push_back(e.texture);
    std::stable_sort(group.begin(), group.end(),
                     [](const RefPtr<Texture>& a, const RefPtr<Texture>& b) { return a->getHeight() > b->getHeight(); });
    return group;
}

}  // namespace engine

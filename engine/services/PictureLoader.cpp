#include "services/PictureLoader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "base/Log.h"
#include "services/FileUtils.h"
#include "services/PictureHeader.h"
#include "services/Texture.h"
#include "stb_image.h"

namespace engine {

struct PictureLoader::Job {
    Texture::Source source = Texture::Source::File;
    std::string path;               // a File picture
    std::vector<uint8_t> encoded;   // a Memory picture's bytes (a copy: the texture may go first)
    int width = 0, height = 0;      // the size the header gave
    std::mutex mutex;
    std::condition_variable doneSignal;
    bool started = false;  // a worker has it
    bool done = false;
    DecodedPicture result;
    // Or the platform's decoder has it under this handle.
    PictureDecoder* decoder = nullptr;
    int outside = 0;
    ~Job() {
        if (outside) decoder->drop(outside);
    }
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

DecodedPicture decode(const std::string& path, const std::vector<uint8_t>& encoded, std::string& why) {
    DecodedPicture out;
    // Whole in memory first, so no chunk that claims more than the file holds reaches the decoder.
    std::vector<uint8_t> file;
    if (!path.empty() && !readWhole(path, file)) {
        why = "unreadable";
        return out;
    }
    const std::vector<uint8_t>& bytes = path.empty() ? encoded : file;
    if (!checkPictureChunks(bytes.data(), bytes.size(), why)) return out;
    int comp = 0;
    unsigned char* px =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &out.width, &out.height, &comp, 4);
    if (!px || out.width <= 0 || out.height <= 0) {
        if (px) stbi_image_free(px);
        why = "its pixels cannot be decoded";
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

// A frame and a cross in quiet lilac over a pale ground: plainly a picture that could not be read,
// at any size, never taken for part of the game's art.
DecodedPicture placeholderPicture(int width, int height) {
    constexpr uint8_t kGround[4] = {236, 230, 244, 255}, kInk[4] = {150, 128, 176, 255};
    constexpr int b = DecodedPicture::kBorder;
    DecodedPicture out;
    out.width = width;
    out.height = height;
    const int fw = width + 2 * b, fh = height + 2 * b;
    const float w = static_cast<float>(width), h = static_cast<float>(height), side = std::min(w, h);
    const float line = std::max(1.0f, side / 16);
    out.pixels.resize(static_cast<size_t>(fw) * static_cast<size_t>(fh) * 4);
    uint8_t* px = out.pixels.data();
    for (int fy = 0; fy < fh; ++fy) {
        for (int fx = 0; fx < fw; ++fx, px += 4) {
            // The middle of the picture's own pixel this one stands for (the border repeats the edge).
            float x = static_cast<float>(std::clamp(fx - b, 0, width - 1)) + 0.5f;
            float y = static_cast<float>(std::clamp(fy - b, 0, height - 1)) + 0.5f;
            bool frame = x < line || y < line || x > w - line || y > h - line;
            bool cross = std::abs(x / w - y / h) * side < line / 2 || std::abs(x / w + y / h - 1) * side < line / 2;
            std::memcpy(px, frame || cross ? kInk : kGround, 4);
        }
    }
    return out;
}

// A texture's pixels. A file that cannot be decoded (cut short, changed since its header was read)
// comes as the placeholder at the size its sprites have, with why; so does a Placeholder (said when
// it was loaded). A picture in memory that cannot be decoded comes empty, as before.
DecodedPicture decodeFor(Texture::Source source, const std::string& path, const std::vector<uint8_t>& encoded,
                         int width, int height) {
    if (source == Texture::Source::Placeholder) return placeholderPicture(width, height);
    std::string why;
    DecodedPicture out = decode(path, encoded, why);
    if (source != Texture::Source::File || (out.ok() && out.width == width && out.height == height)) return out;
    if (out.ok()) why = "changed since its header was read";
    out = placeholderPicture(width, height);
    out.failure = why;
    return out;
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
    Texture::Source source = texture.getSource();
    if (source == Texture::Source::RenderTarget) return {};
    return decodeFor(source, source == Texture::Source::File ? FileUtils::fullPath(texture.getName()) : "",
                     source == Texture::Source::Memory ? texture.getEncoded() : std::vector<uint8_t>{},
                     texture.getWidth(), texture.getHeight());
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
        DecodedPicture result = decodeFor(job->source, job->path, job->encoded, job->width, job->height);
        std::lock_guard<std::mutex> lock(job->mutex);
        job->result = std::move(result);
        job->done = true;
        job->doneSignal.notify_all();
    }
}

void PictureLoader::request(const std::vector<Texture*>& pictures, const std::vector<Texture*>& later) {
    std::vector<Texture*> wanted;
    auto add = [&wanted](Texture* t) {
        if (t->getSource() != Texture::Source::RenderTarget && std::find(wanted.begin(), wanted.end(), t) == wanted.end())
            wanted.push_back(t);
    };
    for (Texture* t : pictures) add(t);
    // The pictures shown later decode after the others, and the scene does not wait for them.
    const size_t shownFirst = wanted.size();
    for (Texture* t : later) add(t);
    std::vector<Entry> kept;
    std::vector<std::shared_ptr<Job>> fresh;
    for (size_t i = 0; i < wanted.size(); ++i) {
        Texture* t = wanted[i];
        auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.texture.get() == t; });
        if (it != _entries.end()) {
            kept.push_back(std::move(*it));
            kept.back().later = i >= shownFirst;
            continue;
        }
        auto job = std::make_shared<Job>();
        job->source = t->getSource();
        job->width = t->getWidth();
        job->height = t->getHeight();
        if (_decoder && (job->source == Texture::Source::File || job->source == Texture::Source::Memory)) {
            startOutside(*job, *t);
            kept.push_back({t, job, i >= shownFirst});
            continue;
        }
        if (job->source == Texture::Source::File)
            job->path = FileUtils::fullPath(t->getName());
        else if (job->source == Texture::Source::Memory)
            job->encoded = t->getEncoded();
        kept.push_back({t, job, i >= shownFirst});
        fresh.push_back(std::move(job));
    }
    _entries = std::move(kept);
    _groupTaken = false;
    if (_decoder || (_entries.empty() && _workers.empty())) return;  // nothing for the workers, or no workers to tell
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

// The file whole and checked, as the loader's own decoder would read it, then to the platform's.
void PictureLoader::startOutside(Job& job, const Texture& texture) {
    std::vector<uint8_t> file;
    const std::vector<uint8_t>* bytes = &texture.getEncoded();
    if (texture.getSource() == Texture::Source::File) {
        if (!readWhole(FileUtils::fullPath(texture.getName()), file)) return;
        bytes = &file;
    }
    std::string why;
    if (!checkPictureChunks(bytes->data(), bytes->size(), why)) return;
    job.decoder = _decoder;
    job.outside = _decoder->start(*bytes, texture.getWidth(), texture.getHeight());
}

bool PictureLoader::decoding() {
    for (const Entry& e : _entries) {
        if (e.later) continue;
        Job& job = *e.job;
        if (job.outside) {
            if (!job.decoder->finished(job.outside)) return true;
            continue;
        }
        if (_workers.empty()) continue;
        std::lock_guard<std::mutex> lock(job.mutex);
        if (!job.done) return true;
    }
    return false;
}

DecodedPicture PictureLoader::take(Texture* texture) {
    DecodedPicture picture = decoded(texture);
    if (!picture.failure.empty() &&
        std::find(_toldFailures.begin(), _toldFailures.end(), texture->getName()) == _toldFailures.end()) {
        _toldFailures.push_back(texture->getName());
        log("engine: cannot decode picture \"%s\": %s; a placeholder is shown", texture->getName().c_str(),
            picture.failure.c_str());
    }
    return picture;
}

DecodedPicture PictureLoader::decoded(Texture* texture) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.texture.get() == texture; });
    if (it == _entries.end()) {
        ++_counts.here;
        return decodePicture(*texture);
    }
    std::shared_ptr<Job> job = it->job;
    _entries.erase(it);
    if (_decoder) {
        // The platform's picture if it is there by now; else (unfinished, or beyond the platform) here.
        if (job->outside && job->decoder->finished(job->outside)) {
            DecodedPicture out;
            out.outside = job->decoder->take(job->outside);
            job->outside = 0;
            out.width = texture->getWidth();
            out.height = texture->getHeight();
            if (out.outside) {
                ++_counts.outside;
                return out;
            }
        }
        ++_counts.here;
        return decodePicture(*texture);
    }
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
    auto first = std::find_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.later; });
    return first == _entries.end() ? std::vector<RefPtr<Texture>>{} : takeGroup(first->texture.get());
}

bool PictureLoader::ready(const Texture* texture) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.texture.get() == texture; });
    if (it == _entries.end()) return false;
    if (it->job->outside) return it->job->decoder->finished(it->job->outside);
    std::lock_guard<std::mutex> lock(it->job->mutex);
    return it->job->done;
}

std::vector<RefPtr<Texture>> PictureLoader::takeGroup(const Texture* texture) {
    std::vector<RefPtr<Texture>> group;
    if (_groupTaken || std::none_of(_entries.begin(), _entries.end(),
                                    [&](const Entry& e) { return !e.later && e.texture.get() == texture; }))
        return group;
    _groupTaken = true;
    for (const Entry& e : _entries)
        if (!e.later) group.push_back(e.texture);
    std::stable_sort(group.begin(), group.end(),
                     [](const RefPtr<Texture>& a, const RefPtr<Texture>& b) { return a->getHeight() > b->getHeight(); });
    return group;
}

}  // namespace engine

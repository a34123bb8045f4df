/*
 * Encodes RGBA pixels to PNG in memory, then carries the bytes through a temporary file to the
 * final name: write, sync, close, rename. A step that fails stops the later ones, apart from the
 * close and the removal of the temporary file, and its reason goes into the error text.
 */
#include "services/PictureWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "services/TemporaryFile.h"
#include "stb_image_write.h"

namespace engine {

namespace {

bool writeAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> png;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        auto* bytes = static_cast<const uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba, width * 4)) png.clear();
    return png;
}

PngWrite writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                  std::string& error) {
    // The product is taken in size_t, not int. A 2 x 3 picture must bring exactly 2 * 3 * 4 = 24
    // bytes, because the encoder gets a bare pointer and trusts width and height.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no picture to write";
        return PngWrite::Failed;
    }
    std::vector<uint8_t> png = encodePng(width, height, rgba.data());
    if (png.empty()) {
        error = "cannot encode the picture";
        return PngWrite::Failed;
    }
    std::string temp;
    int fd = createTemporaryFile(path, temp);
    if (fd < 0) {
        error = std::strerror(errno);
        return PngWrite::Failed;
    }
    bool ok = writeAll(fd, png.data(), png.size()) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno ? errno : EIO);
    // Closed even after a failed write, to give the descriptor back; its own error is reported
    // only if nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    bool taken = false;
    if (ok && !renameNoReplace(temp, path)) {
        taken = errno == EEXIST;
        error = taken ? "the name is taken" : std::strerror(errno);
        ok = false;
    }
    if (!ok) std::remove(temp.c_str());
    return ok ? PngWrite::Written : taken ? PngWrite::NameTaken : PngWrite::Failed;
}

}  // namespace engine

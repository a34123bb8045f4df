/*
 * Hands picture decoding to the browser through integer handles that web_pictures.js gives out. A
 * handle is started, polled until it is no longer decoding, then either taken, which wraps it in
 * an object that places the bitmap and releases it when destroyed, or dropped.
 */
#include "WebPictures.h"

#include "base/Log.h"

// Implemented in web_pictures.js.
extern "C" {
int sorvane_pictures_available();
int sorvane_picture_start(const uint8_t* file, int size, int width, int height);
// 0 decoding, 1 decoded, 2 given up (the reason in the log).
int sorvane_picture_state(int handle);
void sorvane_picture_place(int handle, int x, int y, int framed);
void sorvane_picture_drop(int handle);
}

namespace platform {
namespace {

static_assert(engine::DecodedPicture::kBorder == 1, "web_pictures.js frames a picture with one pixel of its edges");

// The browser's bitmaps until the picture is in a texture, then gone.
class BrowserBitmap : public engine::OutsidePicture {
public:
    explicit BrowserBitmap(int handle) : _handle(handle) {}
    ~BrowserBitmap() override { sorvane_picture_drop(_handle); }
    void place(int x, int y, bool framed) const override { sorvane_picture_place(_handle, x, y, framed ? 1 : 0); }

private:
    int _handle;
};

}  // namespace

bool WebPictures::available() { return sorvane_pictures_available() != 0; }

int WebPictures::start(const std::vector<uint8_t>& file, int width, int height) {
    return sorvane_picture_start(file.data(), static_cast<int>(file.size()), width, height);
}

// True for a picture given up as well as a decoded one, so a failure ends the wait too; take()
// tells the two apart.
bool WebPictures::finished(int handle) { return sorvane_picture_state(handle) != 0; }

// Uses up the handle either way: a decoded one now belongs to the returned object, any other is
// dropped here and gives null.
std::shared_ptr<const engine::OutsidePicture> WebPictures::take(int handle) {
    if (sorvane_picture_state(handle) != 1) {
        sorvane_picture_drop(handle);
        return nullptr;
    }
    return std::make_shared<BrowserBitmap>(handle);
}

void WebPictures::drop(int handle) { sorvane_picture_drop(handle); }

}  // namespace platform

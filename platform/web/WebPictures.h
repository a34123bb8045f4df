#pragma once
// Pictures decoded by the browser (createImageBitmap) off the page's only thread, and put into the
// GPU's textures straight from the browser's bitmaps: a scene's pictures decode while the previous
// scene goes on, instead of the game's own decoder holding the page for a tenth of a second.
#include "services/PictureLoader.h"

namespace platform {

class WebPictures : public engine::PictureDecoder {
public:
    // False when the browser has no createImageBitmap: the game's own decoder does it all.
    static bool available();
    int start(const std::vector<uint8_t>& file, int width, int height) override;
    bool finished(int handle) override;
    std::shared_ptr<const engine::OutsidePicture> take(int handle) override;
    void drop(int handle) override;
};

}  // namespace platform

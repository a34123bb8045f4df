#pragma once
// Photos on the web: the page's files last only until it closes, so each photo taken is also put in
// the browser's storage (IndexedDB, apart from the settings) and offered as a download; a photo
// deleted in the gallery goes from there too. The page puts the stored photos back into the
// pictures folder before the game starts (site/app.js).
#include "levels/makeover/PhotoBooth.h"

namespace platform {

class WebPhotos : public PhotoBooth::Keeper {
public:
    void saved(const std::string& path) override;
    void removed(const std::string& path) override;
};

}  // namespace platform

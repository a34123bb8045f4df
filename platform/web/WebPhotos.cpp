#include "WebPhotos.h"

#include <emscripten.h>

namespace platform {
namespace {

EM_JS(void, web_photo_saved, (const char* path), {
    if (Module.keepPhoto) Module.keepPhoto(UTF8ToString(path));
});

EM_JS(void, web_photo_removed, (const char* path), {
    if (Module.forgetPhoto) Module.forgetPhoto(UTF8ToString(path));
});

}  // namespace

void WebPhotos::saved(const std::string& path) { web_photo_saved(path.c_str()); }

void WebPhotos::removed(const std::string& path) { web_photo_removed(path.c_str()); }

}  // namespace platform

// The page could not keep a photo (the storage is full): it goes, as a photo that could not be written.
extern "C" EMSCRIPTEN_KEEPALIVE void sorvane_photo_not_kept(const char* path, const char* why) {
    PhotoBooth::Not_Kept(path, why);
}

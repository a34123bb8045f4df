#pragma once
// A photo of the princess to keep: a camera button in the top-right corner of the make-over levels
// (clear of their menus, columns and category buttons) takes her picture without the panels, with
// a flash and a shutter. Photos are PNG files in the pictures folder ($XDG_PICTURES_DIR, else
// ~/Pictures), subfolder Sorvane/, named Sorvane_NNN.png; the gallery on the title shows them.
// Taking one never touches the stored settings. A folder that cannot be written (or a full disk,
// or a screen with no pixels, as headless) is one log line and the "could not save" sound.
// Traced on the "photo" channel; switched off by the stored setting "photos" = false.
#include <cstdint>
#include <string>
#include <vector>

#include "engine.h"

class MakeoverLevel;

namespace PhotoBooth {

inline constexpr const char* kSettingKey = "photos";
inline constexpr const char* kCamera = "guide_camera.png";
inline constexpr const char* kShutter = "guide_shutter.mp3";
inline constexpr const char* kCouldNotSave = "guide_could_not_save.mp3";
inline constexpr int kCameraTag = 0x10d0;
inline constexpr engine::Vec2 kCameraAt{690, 975};

bool Enabled();
// The folder photos go into (not made yet).
std::string Folder();
// The saved photos, oldest first: regular files named as the game names them, whose header is a
// PNG the game can show. Nothing else in the folder is the game's to show or delete.
std::vector<std::string> Photos();
// Removes one photo; false (and a log line) if it is not one or could not be removed.
bool Delete(const std::string& path);
// Removes what a photo being written when the program was stopped left in the folder (at launch).
void Sweep_Temporary_Files();

// Where a platform keeps the photos beyond the folder (the browser's storage, since the page's
// files last only until it closes): told of each photo saved and each removed. None on the desktop.
class Keeper {
public:
    virtual ~Keeper() = default;
    virtual void saved(const std::string& path) = 0;
    virtual void removed(const std::string& path) = 0;
};
void Set_Keeper(Keeper* keeper);
// A saved photo the keeper could not keep (a full storage): it goes, with one log line and the sound.
void Not_Kept(const std::string& path, const std::string& why);

// The camera button on a make-over level (nothing with photos off).
void Attach(MakeoverLevel* level);
// The princess's picture now: the saved file's path, or "" when it could not be saved.
std::string Take(MakeoverLevel* level);
// Keeps `rgba` (width x height, top row first) as the next photo: its path, or "" (and a log line
// and the sound) when it could not be saved.
std::string Save(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace PhotoBooth

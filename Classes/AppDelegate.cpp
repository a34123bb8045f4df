#include "AppDelegate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "shared/GameState.h"
#include "host/GoogleAnalytics.h"
#include "front/SplashScreen.h"
#include "shared/VelSound.h"
#include "host/demoClass.h"
#include "levels/makeover/PhotoBooth.h"

namespace {

// A language id is the code's place in this list; the stored language choice counts the same way.
constexpr std::array<const char*, 55> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
constexpr int kEnglish = 13;
// ar de en es fr hi ja ko nl ru zh: the languages the game is written in.
constexpr std::array<int, 11> kSupported = {2, 10, 13, 15, 19, 21, 26, 29, 34, 41, 54};

int languageIdOf(std::string code) {
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code);
    return it == kLanguageCodes.end() ? kEnglish : static_cast<int>(it - kLanguageCodes.begin());
}

// The game stores 0 to 3 (4 lives in memory only). A value below 0 is garbled: a first run's
// progress, which level selection stores again. Past 3 every level was open, so all of them are
// (level selection keeps the flags from 4 on), and the value is held to 5 so nothing counting from
// it overflows. The file keeps what it holds: a level lifts it only from the value it expects.
int storedProgress(const engine::Settings& store) {
    constexpr int kMaxStored = 3, kMaxProgress = 5;
    int stored = store.getIntegerForKey(keys::levelcompleted);
    int progress = std::clamp(stored, 0, kMaxProgress);
    if (progress != stored)
        engine::log("progress: the stored levelcompleted %d is read as %d", stored, progress);
    if (progress > kMaxStored) levle1_work = levle2_work = levle3_work = levle4_work = true;
    return progress;
}

void chooseLanguage() {
    engine::Settings& store = engine::Settings::instance();
    // The host is always told English, whatever we pick; a stored choice tells it twice.
    if (store.getBoolForKey(keys::IsLocalAppLanguage)) {
        LanguageID = store.getIntegerForKey(keys::MyMultiLanguageID);
        demoClass::My_LanguageCodeIs(kEnglish);
    } else {
        int device = languageIdOf(engine::Application::getDeviceLanguageCode());
        bool supported = std::find(kSupported.begin(), kSupported.end(), device) != kSupported.end();
        LanguageID = supported ? device : kEnglish;
    }
    demoClass::My_LanguageCodeIs(kEnglish);
}

}  // namespace

engine::Application* createGameApplication() { return new AppDelegate(); }

bool AppDelegate::applicationDidFinishLaunching() {
    GoogleAnalytics::setTrackerWithTrackingId(GoogleAnalytics::trackingId());
    engine::Settings& store = engine::Settings::instance();
    levelcompleted = storedProgress(store);

    engine::Director& director = engine::Director::getInstance();
    director.setAnimationInterval(1.0 / 60);
    // Exact fit: the 768 x 1024 layout is stretched over the whole screen, each axis on its own.
    director.setDesignResolution(engine::Size(768, 1024));

    chooseLanguage();

    engine::Size win = director.getWinSize();
    GlobalSizeX = win.width;
    GlobalSizeY = win.height;
    My_ScreenSize = win;

    // The view scaling starts from an unscaled scene and a banner at the bottom every time.
    store.setFloatForKey(keys::Scale_Ratio, 1.0f);
    store.flush();
    store.setBoolForKey(keys::Ad_Gravity_Bottom, true);
    store.flush();

    if (PhotoBooth::Enabled()) PhotoBooth::Sweep_Temporary_Files();
    director.runWithScene(SplashScreen::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance().stopAnimation();
    VelSound::pauseMusic();
    VelSound::applyMusicVolume(0);
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance().startAnimation();
    VelSound::resumeMusic();
    if (music == 1) VelSound::applyMusicVolume(0.25f);
    VelSound::resumeAllEffects();
}

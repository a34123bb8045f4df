// The application shell: launch order, the language choice, the settings it writes, the trip to
// the background and back.
#include <climits>
#include <fstream>
#include <sstream>

#include "AppDelegate.h"
#include "front/LevelSelection.h"
#include "host/GoogleAnalytics.h"
#include "shell_fixture.h"

namespace {

// A launch here is the real entry point plus one frame, and the tests read what it left in the
// globals, the settings, the recorded host calls and the list of started scenes. Whatever a launch
// reads (stored settings, device language, frame size) must therefore be in place before launch()
// is called.
class Launch : public ShellTest {
protected:
    void launch() {
        EXPECT_TRUE(app.applicationDidFinishLaunching());
        step();
    }
    // One delegate serves the whole test, so a second launch() in a test runs on the same object
    // and on globals the first one has already set.
    AppDelegate app;
};

// One launch: what is stored, what the device reports and what must come of it. storedId is
// written only when storedChoice is true, so its 0 in the other rows means nothing.
// hostToldEnglish counts the host calls, it is not a flag.
struct LanguageCase {
    bool storedChoice;
    int storedId;
    const char* device;
    int languageId;
    size_t hostToldEnglish;
};

class LaunchLanguage : public Launch, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LaunchLanguage, ChoosesTheStoredOrTheSupportedDeviceLanguageAndTellsTheHostEnglish) {
    const LanguageCase& c = GetParam();
    if (c.storedChoice) {
        settings().setBoolForKey("IsLocalAppLanguage", true);
        settings().setIntegerForKey("MyMultiLanguageID", c.storedId);
    }
    engine::Application::setDeviceLanguageCode(c.device);
    launch();
    // Without a stored choice "fr" gives 19, while "sv" falls back to 13. With 46 stored, the same
    // "fr" gives 46.
    EXPECT_EQ(LanguageID, c.languageId);
    EXPECT_EQ(host->count("call_multilang"), c.hostToldEnglish);
    for (const RecordingHost::Call& call : host->calls) {
        if (call.method == "call_multilang") {
            // The host gets 13 whatever LanguageID has become, even when the game itself runs in
            // 19 or 46.
            EXPECT_EQ(call.args, std::vector<std::string>{"13"});
        }
    }
}

// The two stored rows keep the device on "fr", so a launch that ignored the choice would give 19
// and fail. The last row shows that a stored 0 counts as a choice and not as a missing value.
INSTANTIATE_TEST_SUITE_P(Cases, LaunchLanguage,
                         ::testing::Values(LanguageCase{false, 0, "fr", 19, 1},  // supported
                                           LanguageCase{false, 0, "ar", 2, 1},   // first supported
                                           LanguageCase{false, 0, "zh", 54, 1},  // last in the list
                                           LanguageCase{false, 0, "ja", 26, 1},
                                           LanguageCase{false, 0, "FR", 19, 1},  // case does not matter
                                           LanguageCase{false, 0, "sv", 13, 1},  // listed, not supported
                                           LanguageCase{false, 0, "ad", 13, 1},  // id 0, not supported
                                           LanguageCase{false, 0, "xx", 13, 1},  // unknown code
                                           LanguageCase{false, 0, "", 13, 1},
                                           LanguageCase{true, 46, "fr", 46, 2},  // stored choice, unfiltered
                                           LanguageCase{true, 0, "fr", 0, 2}));

TEST_F(Launch, RunsItsStepsInOrderAndStartsOnTheSplash) {
    launch();
    // Stops the test before the fixed indexes below could run past the end of a short list.
    ASSERT_GE(host->calls.size(), 3u);
    EXPECT_EQ(hostCalls()[0], std::string("setTrackerWithTrackingId ") + GoogleAnalytics::trackingId());
    EXPECT_EQ(hostCalls()[1], "call_multilang 13");
    EXPECT_EQ(hostCalls()[2], "hideMore");  // the splash, built last
    EXPECT_DOUBLE_EQ(engine::Director::getInstance().getAnimationInterval(), 1.0 / 60);
    // Each setting is followed by its own flush, so the first is already written out when the
    // second is set.
    EXPECT_EQ(trace("settings"),
              (std::vector<std::string>{"Scale_Ratio=1", "flush", "Ad_Gravity_Bottom=true", "flush"}));
    EXPECT_EQ(scenes, std::vector<std::string>{"SplashScreen"});
}

TEST_F(Launch, ReadsTheStoredProgressAndStartsFromZeroOnAFirstRun) {
    launch();
    EXPECT_EQ(levelcompleted, 0);
    // The second launch has to read the settings again: the 0 left in memory by the first would
    // otherwise stay.
    settings().setIntegerForKey("levelcompleted", 3);
    launch();
    EXPECT_EQ(levelcompleted, 3);
}

TEST_F(Launch, StoredProgressOutsideWhatTheGameStoresNeverLocksTheChildOut) {
    // Below 0 is garbled: a first run's progress, which level selection stores again. Past what the
    // game stores (3; 4 lives in memory only) every level has been open: all of them are, at most 5.
    struct Case {
        int stored;
        int progress;
        bool everyLevelOpen;
        std::string storedAfter;
    } cases[] = {
        {INT_MIN, 0, false, "0"}, {-7, 0, false, "0"}, {-1, 0, false, "0"},  {4, 4, true, "4"},
        {5, 5, true, "5"},        {6, 5, true, "6"},   {99, 5, true, "99"}, {INT_MAX, 5, true, std::to_string(INT_MAX)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        // The cases share one test, so progress and open levels from the previous case have to go
        // before the next value is stored.
        resetGameState();
        settings().setIntegerForKey("levelcompleted", c.stored);
        clearCaptured();
        launch();
        EXPECT_EQ(levelcompleted, c.progress);
        // The line is expected exactly when the value was changed: 6 is logged as read as 5, while
        // 4 and 5 are taken as they are and log nothing.
        EXPECT_EQ(logged("progress: the stored levelcompleted " + std::to_string(c.stored) + " is read as " +
                         std::to_string(c.progress)),
                  c.stored < 0 || c.stored > 5);
        // Level selection turns the progress into open levels and stores it again, so the flags,
        // buttons and stored text below are checked only after it has been shown.
        show(LevelSelection::scene());
        auto* selection = screen<LevelSelection>();
        ASSERT_NE(selection, nullptr);
        std::vector<bool> flags{levle1_work, levle2_work, levle3_work, levle4_work};
        std::vector<bool> open = c.everyLevelOpen ? std::vector<bool>(4, true) : std::vector<bool>{true, false, false, false};
        EXPECT_EQ(flags, open);
        // The condition groups as (every level open, or this is the first button) ? 255 : 100.
        // With progress 0 the first button is opaque and the others are dimmed to 100.
        for (engine::MenuItem* b : selection->Level_Buttons)
            EXPECT_EQ(b->getOpacity(), c.everyLevelOpen || b == selection->Level_Buttons.front() ? 255 : 100);
        // Only negative values are replaced in the settings: -7 becomes "0", but 99 stays "99"
        // although the game plays on with 5.
        EXPECT_EQ(settings().getStringForKey("levelcompleted"), c.storedAfter);
    }
}

TEST_F(Launch, ResetsTheScaleSettingsOnDiskAtEveryLaunch) {
    settings().setFloatForKey("Scale_Ratio", 0.5f);
    settings().setBoolForKey("Ad_Gravity_Bottom", false);
    // Puts the wrong values on disk first, so that the reopened file can hold the right ones only
    // if the launch flushed its own.
    settings().flush();
    launch();
    settings().open(settingsPath());  // what a restart would read
    EXPECT_FLOAT_EQ(settings().getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(settings().getBoolForKey("Ad_Gravity_Bottom"));
}

TEST_F(Launch, AnUnreadableSettingsFileGivesAFirstRunAndIsKeptAside) {
    const std::string garbage = "levelcompleted is three\n";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // open() reads it.
    std::ofstream(settingsPath()) << garbage;
    settings().open(settingsPath());
    launch();
    EXPECT_EQ(levelcompleted, 0);
    EXPECT_EQ(LanguageID, 13);
    std::ifstream aside(settingsPath() + ".bad");
    std::stringstream kept;
    kept << aside.rdbuf();
    // The copy must match byte for byte. If no copy was made, the stream stays empty and this
    // fails too.
    EXPECT_EQ(kept.str(), garbage);
}

TEST_F(Launch, AnyScreenShowsTheWholeDesignSpaceStretched) {
    // Two frames have the 3:4 shape of the design space, two are narrower and one is wider. At
    // 1080x1920 the width is stretched by 1.40625 and the height by 1.875, so the two axes scale
    // independently.
    for (engine::Size frame : {engine::Size(768, 1024), engine::Size(1536, 2048), engine::Size(1080, 1920),
                               engine::Size(2048, 1536), engine::Size(600, 1024)}) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        engine::Director& d = engine::Director::getInstance();
        d.setFrameSize(frame);
        launch();
        EXPECT_EQ(GlobalSizeX, 768);
        EXPECT_EQ(GlobalSizeY, 1024);
        EXPECT_EQ(My_ScreenSize.width, 768);
        EXPECT_EQ(My_ScreenSize.height, 1024);
        EXPECT_FALSE(isIphone5 || isIphone6);
        EXPECT_EQ(I5_Width, 0);
        // The screen's corners are the design space's corners: nothing cut, no borders.
        engine::Vec2 topLeft = d.convertToGL({0, 0});
        engine::Vec2 bottomRight = d.convertToGL({frame.width, frame.height});
        EXPECT_FLOAT_EQ(topLeft.x, 0);
        EXPECT_FLOAT_EQ(topLeft.y, 1024);
        EXPECT_FLOAT_EQ(bottomRight.x, 768);
        EXPECT_FLOAT_EQ(bottomRight.y, 0);
    }
}

// The sound switch as it stands when the game goes to the background, and the music volume
// expected on return.
struct TripCase {
    int music;
    float volumeBack;
};
class LaunchTrip : public Launch, public ::testing::WithParamInterface<TripCase> {};

TEST_P(LaunchTrip, TheBackgroundStopsTimeAndMutesTheMusicUntilTheForeground) {
    launch();
    music = GetParam().music;
    audio().playBackgroundMusic("MAIN SCREEN.mp3", true);
    // The returned id is kept to look up this very effect while the game is in the background.
    unsigned effect = audio().playEffect("Other button.mp3", true);
    app.applicationDidEnterBackground();
    EXPECT_TRUE(audio().musicPaused);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0);
    EXPECT_FALSE(audio().effects.at(effect).paused);  // effects are left alone
    // No frames run in the background: the splash never hands over.
    advance(5);
    EXPECT_EQ(scenes, std::vector<std::string>{"SplashScreen"});

    app.applicationWillEnterForeground();
    EXPECT_FALSE(audio().musicPaused);
    EXPECT_FLOAT_EQ(audio().musicVolume(), GetParam().volumeBack);
    // The foreground resumes the effects as well, although the background did not pause them.
    EXPECT_EQ(audio().countCalls("resumeAllEffects"), 1u);
    EXPECT_EQ(music, GetParam().music);
    EXPECT_EQ(trace("settings").size(), 4u);  // only the launch's own writes
    // The five seconds in the background did not count towards the splash's two, so it still needs
    // nearly its full time here before the title follows.
    advance(2.1);
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld"}));
}

// With the switch off the music is resumed as well, but at volume 0, so a trip to the background
// cannot turn the sound back on.
INSTANTIATE_TEST_SUITE_P(Sound, LaunchTrip, ::testing::Values(TripCase{1, 0.25f}, TripCase{0, 0.0f}));

}  // namespace

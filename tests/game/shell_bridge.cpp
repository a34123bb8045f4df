// The host bridge: the calls out with their names and signatures, failed calls, and the three
// native methods the host calls back, which do their work on the game thread only.
#include <functional>
#include <thread>

#include "host/GoogleAnalytics.h"
#include "host/HostNames.h"
#include "host/NativeBridge.h"
#include "host/demoClass.h"
#include "shell_fixture.h"

namespace {

// Tests both directions between game and host. Calls out go through Host to a recording host,
// which keeps the class, method, signature and arguments. Calls in go through NativeBridge, which
// holds them until step() or advance() runs a frame on the game thread; their effects are then
// read from the scene, ScalePixels, the log and the settings trace.
class Bridge : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The banner is at the bottom unless a test says otherwise, and an empty scene is enough
        // for scaling. Clearing comes last so that this write and the scene's start do not appear
        // in the exact lists compared later.
        settings().setBoolForKey("Ad_Gravity_Bottom", true);
        show(engine::Scene::create());
        clearCaptured();
    }
    engine::Scene* scene() const { return running(); }
    // Where the scene's top and bottom edges are on screen.
    float topEdge() const { return scene()->convertToWorldSpace({384, 1024}).y; }
    float bottomEdge() const { return scene()->convertToWorldSpace({384, 0}).y; }
    // Counts trace lines, not stored values: saving one scale adds two, the value and the flush.
    size_t settingsWrites() const { return trace("settings").size(); }
};

// One call out and what must arrive at the host. std::function lets plain functions and lambdas
// with fixed arguments share a column.
struct CallCase {
    const char* name;
    std::function<void()> call;
    HostClass cls;
    const char* method;
    std::string signature;
    std::vector<std::string> args;
};

TEST_F(Bridge, EachCallReachesItsHostMethodWithTheAgreedSignature) {
    const std::string activity = HostNames::ReturnsMainActivity;
    // The table uses the constant itself and would follow any change to it, so its text is pinned
    // here once.
    EXPECT_EQ(activity, "()Lcom/plumora/sorvane/SorvaneActivity;");
    const std::string string = "(Ljava/lang/String;)V";
    // In JNI notation this is a method that takes one string and returns nothing. Numbers are
    // handed over as text as well, so language 13 arrives as "13".
    const std::vector<CallCase> cases = {
        {"show more", demoClass::VelPromotion_ShowMoreButton, HostClass::MainActivity, "showMore", activity, {}},
        {"hide more", demoClass::VelPromotion_HideMoreButton, HostClass::MainActivity, "hideMore", activity, {}},
        {"home popup",
         [] { demoClass::VelPromotion_ShowHomeScreenPopup(true); },
         HostClass::MainActivity,
         "mainScreenTrue",
         activity,
         {}},
        {"no home popup",
         [] { demoClass::VelPromotion_ShowHomeScreenPopup(false); },
         HostClass::MainActivity,
         "mainScreenFalse",
         activity,
         {}},
        {"language",
         [] { demoClass::My_LanguageCodeIs(13); },
         HostClass::MainActivity,
         "call_multilang",
         string,
         {"13"}},
        {"advert", demoClass::ShowFullScreenAd, HostClass::EngineActivity, "showInterstitialAd", "()V", {}},
        {"tracker",
         [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1-2"); },
         HostClass::Analytics,
         "setTrackerWithTrackingId",
         string,
         {"UA-1-2"}},
        {"screen",
         [] { GoogleAnalytics::sendScreen(ScreenName::FaceSpa); },
         HostClass::Analytics,
         "sendScreen",
         string,
         {"Sorvane_FaceSpa"}},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each row, so a size of 1 means that this call alone reached the host, and
        // did so once.
        host->calls.clear();
        c.call();
        // Stops the test if nothing was recorded, because the first entry is read next.
        ASSERT_EQ(host->calls.size(), 1u);
        EXPECT_EQ(host->calls[0].cls, c.cls);
        EXPECT_EQ(host->calls[0].method, c.method);
        EXPECT_EQ(host->calls[0].signature, c.signature);
        EXPECT_EQ(host->calls[0].args, c.args);
    }
}

// A method the host lacks costs one log line for the failed call and nothing more. hideMore is not
// in the missing set and still goes through after three failures.
TEST_F(Bridge, AMissingHostMethodIsSkippedOnceWithALogLine) {
    host->missing = {"sendScreen", "setTrackerWithTrackingId", "showMore"};
    GoogleAnalytics::sendScreen(ScreenName::HelloWorld);
    GoogleAnalytics::setTrackerWithTrackingId("UA-1-2");
    demoClass::VelPromotion_ShowMoreButton();
    demoClass::VelPromotion_HideMoreButton();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"called", "Failed to find static method of sendScreen",
                                                    "Failed to find static method of setTrackerWithTrackingId",
                                                    "Failed to find static method of showMore"}));
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"hideMore"});  // the game went on
}

// Replaces the recording host with the desktop one, which writes the method name followed by its
// argument, if there is one, to the trace.
TEST_F(Bridge, TheDesktopHostWritesEachCallToTheTrace) {
    Host::setCurrent(std::make_unique<DesktopHost>());
    GoogleAnalytics::sendScreen(ScreenName::HelloWorld);
    demoClass::My_LanguageCodeIs(13);
    demoClass::VelPromotion_HideMoreButton();
    EXPECT_EQ(trace("host"),
              (std::vector<std::string>{"sendScreen Sorvane_HelloWorld", "call_multilang 13", "hideMore"}));
}

// The title's back key makes the getInstance call (Title.TheBackKeyOnlyPokesTheHost).
TEST_F(Bridge, TheTitlesBackKeyClosesTheProgramWhereTheHostCanAndIsOnlyTracedWhereItCannot) {
    int closed = 0;
    // The desktop host is given a function to run for getInstance. Other calls, such as the two
    // below, are traced without running it.
    Host::setCurrent(std::make_unique<DesktopHost>([&closed] { ++closed; }));
    demoClass::My_LanguageCodeIs(13);
    demoClass::VelPromotion_HideMoreButton();
    EXPECT_EQ(closed, 0);
    Host::call(HostClass::MainActivity, "getInstance", HostNames::ReturnsMainActivity);
    EXPECT_EQ(closed, 1);
    // Built without a function, this host only traces getInstance, so the counter stays at 1. It
    // also replaces the host whose lambda refers to the local counter before that counter goes out
    // of scope.
    Host::setCurrent(std::make_unique<DesktopHost>());  // the browser's: a page stays open
    Host::call(HostClass::MainActivity, "getInstance", HostNames::ReturnsMainActivity);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(trace("host"), (std::vector<std::string>{"call_multilang 13", "hideMore", "getInstance", "getInstance"}));
}

// The height becomes the percentage plus one hundredth, so 90 gives 0.90 + 0.01 = 0.91.
TEST_F(Bridge, ScaleMyViewWithTheBannerAtTheBottomKeepsTheTopEdge) {
    NativeBridge::ScaleMyView("90");
    EXPECT_FLOAT_EQ(ScalePixels, 100);  // nothing before the game thread's next frame
    step();
    EXPECT_FLOAT_EQ(ScalePixels, 90);
    // An anchor on the top edge keeps that edge still while the height shrinks, which frees the
    // space at the bottom for the banner.
    EXPECT_EQ(scene()->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Scale : 0.910000", "Scale : 0.910000", "90 View Scale"}));
    EXPECT_EQ(trace("settings"), (std::vector<std::string>{"Scale_Ratio=0.91", "flush"}));
    advance(0.25);
    EXPECT_GT(scene()->getScaleY(), 0.91f);  // half-way through its 0.5 s
    advance(0.3);
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 0.91f);
    // Only the height gives way; the width keeps its full scale.
    EXPECT_EQ(scene()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(topEdge(), 1024);
    EXPECT_FLOAT_EQ(settings().getFloatForKey("Scale_Ratio"), 0.91f);
}

TEST_F(Bridge, ScaleMyViewWithTheBannerAtTheTopKeepsTheBottomEdge) {
    // Overrides the value from SetUp, so the anchor moves to the bottom edge and the free space
    // opens at the top.
    settings().setBoolForKey("Ad_Gravity_Bottom", false);
    NativeBridge::ScaleMyView("90");
    advance(0.6);
    EXPECT_EQ(scene()->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 0.91f);
    EXPECT_FLOAT_EQ(bottomEdge(), 0);
    EXPECT_TRUE(logged("Scale :e 90.000000"));
    EXPECT_EQ(countLogged("Scale : 0.910000"), 2u);
}

// Each percentage from 1 to 100 is tried because the scale is a float and its rounding differs
// from one value to the next. A comparison that is exact for 90 could miss for another and start
// the animation again.
TEST_F(Bridge, ARepeatedScaleChangesNothingForEveryShare) {
    for (int percent = 1; percent <= 100; ++percent) {
        SCOPED_TRACE(percent);
        NativeBridge::ScaleMyView(std::to_string(percent));
        // Outlasts the half-second animation, so the scale noted next is the final one.
        advance(0.6);
        float scale = scene()->getScaleY();
        size_t writes = settingsWrites();
        // Sending the same value again must start no action, leave the scale exactly equal and
        // write nothing to the settings.
        NativeBridge::ScaleMyView(std::to_string(percent));
        step();
        EXPECT_EQ(scene()->numberOfRunningActions(), 0u);
        EXPECT_EQ(scene()->getScaleY(), scale);
        EXPECT_EQ(settingsWrites(), writes);
    }
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 1.01f);  // "100" leaves a hair more than the full height
}

// The text must be digits only, with no sign, space, fraction, exponent or hex prefix, and the
// number must lie between 1 and 100. The long row of nines is there for a value too large for an
// integer type.
TEST_F(Bridge, AScaleThatIsNotAWholeNumberFrom1To100IsRefused) {
    for (const char* text :
         {"abc", "0", "-50", "101", "", " 90", "90 ", "9 0", "+90", "90.5", "1e2", "0x10", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        // Each text starts with empty captures, so one log line and no settings writes belong to
        // it alone.
        clearCaptured();
        NativeBridge::ScaleMyView(text);
        advance(0.6);
        EXPECT_FLOAT_EQ(ScalePixels, 100);
        EXPECT_EQ(scene()->getScaleY(), 1.0f);
        EXPECT_EQ(scene()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(settingsWrites(), 0u);
        ASSERT_EQ(logLines().size(), 1u);
        // rfind with position 0 can match only at the start, so this checks the beginning of the
        // line.
        EXPECT_EQ(logLines()[0].rfind("ScaleMyView refused \"", 0), 0u) << logLines()[0];
    }
    // The captures were last cleared for the final text in the list, so its line is still there to
    // be compared in full.
    EXPECT_EQ(logLines()[0], "ScaleMyView refused \"99999999999999999999\": not a whole number from 1 to 100");
    clearCaptured();
    // A refused text is quoted up to 32 characters and then cut with dots, so a very long input
    // cannot flood the log.
    NativeBridge::ScaleMyView(std::string(5000, '7'));
    step();
    EXPECT_EQ(logLines().at(0),
              "ScaleMyView refused \"" + std::string(32, '7') + "...\": not a whole number from 1 to 100");
}

TEST_F(Bridge, TheVideoCallbacksShowAMessageAndStoreTheAvailability) {
    std::vector<std::string> boxes;
    // Keeps the boxes as title, bar, text, in place of showing them. The handler refers to the
    // local list, so it is removed at the end of the test.
    engine::setMessageBoxHandler(
        [&](const std::string& text, const std::string& title) { boxes.push_back(title + "|" + text); });
    NativeBridge::isAdColonyAdAvailable();
    // The callback has only queued its work so far; the box appears with the next frame.
    EXPECT_TRUE(boxes.empty());
    step();
    EXPECT_EQ(boxes, std::vector<std::string>{"AdColony ad Available|AdColony ad Available"});
    NativeBridge::AdColonyVideoShown();
    step();
    EXPECT_EQ(boxes.back(), "AdColony Video Compelte|AdColony Video Compelte");
    // The first callback stores true and the second false, and each value is flushed at once.
    EXPECT_EQ(trace("settings"), (std::vector<std::string>{"isAdColonyAdAvailable=true", "flush",
                                                           "isAdColonyAdAvailable=false", "flush"}));
    engine::setMessageBoxHandler(nullptr);
}

TEST_F(Bridge, CallsFromTheHostsOwnThreadsWaitForTheGameThread) {
    std::vector<std::thread> hostThreads;
    for (int i = 0; i < 4; ++i)
        hostThreads.emplace_back([] {
            NativeBridge::isAdColonyAdAvailable();
            NativeBridge::ScaleMyView("80");
        });
    // After the joins the host threads have finished their calls, yet scale and settings are still
    // untouched. This shows the work waits for a frame and is not done on the calling thread.
    for (std::thread& t : hostThreads) t.join();
    EXPECT_FLOAT_EQ(ScalePixels, 100);
    EXPECT_TRUE(trace("settings").empty());
    step();
    EXPECT_FLOAT_EQ(ScalePixels, 80);
    // Calls of one kind before a frame come down to the latest one.
    EXPECT_EQ(countLogged("80 View Scale"), 1u);
    EXPECT_EQ(countLogged("message box \"AdColony ad Available\": AdColony ad Available"), 1u);
    // The animation runs to its end, at 0.80 + 0.01 = 0.81.
    advance(0.6);
    EXPECT_FLOAT_EQ(scene()->getScaleY(), 0.81f);
}

// Four threads send 2,500 calls of each kind, 10,000 in all per kind, and one frame must reduce
// them to the latest value of each.
TEST_F(Bridge, AFloodOfHostCallsInOneFrameComesDownToTheLatestOfEach) {
    std::vector<std::thread> hostThreads;
    for (int i = 0; i < 4; ++i)
        hostThreads.emplace_back([i] {
            for (int n = 0; n < 2500; ++n) {
                // The values run from 50 to 89 and are shifted by the thread's number, so the
                // threads keep sending different scales.
                NativeBridge::ScaleMyView(std::to_string(50 + (n + i) % 40));
                NativeBridge::isAdColonyAdAvailable();
                NativeBridge::AdColonyVideoShown();
            }
        });
    for (std::thread& t : hostThreads) t.join();
    // Sent after the joins, so 70 and the video callback are certainly the last of their kinds,
    // whatever order the threads ran in.
    NativeBridge::ScaleMyView("70");
    NativeBridge::AdColonyVideoShown();
    step();
    // Both video callbacks set the same availability value, so only the last one, false, is
    // stored. The scale is stored once as 0.71.
    EXPECT_EQ(trace("settings"), (std::vector<std::string>{"isAdColonyAdAvailable=false", "flush", "Scale_Ratio=0.71",
                                                           "flush"}));
    // One animation is running, not one for each scale that was sent.
    EXPECT_EQ(scene()->numberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(ScalePixels, 70);
    // Each message once, in the order the host first sent it.
    EXPECT_EQ(countLogged("message box \"AdColony ad Available\": AdColony ad Available"), 1u);
    EXPECT_EQ(countLogged("message box \"AdColony Video Compelte\": AdColony Video Compelte"), 1u);
}

}  // namespace

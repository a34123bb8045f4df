// The JNI host over a real, in-process JVM and a Java stand-in for the game's host (TestHost.java):
// the methods and signatures the game calls, failed look-ups and failing host methods, references
// let go of, and the native methods called from the host's own Java thread.
#include <jni.h>

#include <thread>

#include "../game/shell_fixture.h"
#include "AppDelegate.h"
#include "host/GoogleAnalytics.h"
#include "host/HostNames.h"
#include "JniHost.h"
#include "host/demoClass.h"

namespace {

// Set by startJvm and null until then. JniHost takes it to reach Java, both through install and in
// the test that builds its own host.
JavaVM* vm = nullptr;

// One VM per process, started on first use and never torn down.
JNIEnv* startJvm() {
    // The lambda runs once, so a failed start is remembered as null and each later test stops at
    // the assertion in SetUp instead of trying again. The JNIEnv belongs to the thread that ran
    // the first test.
    static JNIEnv* env = [] {
        std::string classPath = std::string("-Djava.class.path=") + SORVANE_TEST_HOST_JAR;
        JavaVMOption options[2];
        // The option only points at the text, so classPath has to live until JNI_CreateJavaVM has
        // returned.
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xcheck:jni");  // misuse of the JNI aborts the test
        // The 2 has to match the options filled in above. JNI_FALSE makes an option the VM doesn't
        // know fail the start instead of being ignored.
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JNIEnv* e = nullptr;
        return JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&e), &args) == JNI_OK ? e : nullptr;
    }();
    return env;
}

class JniHostTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        env = startJvm();
        ASSERT_NE(env, nullptr) << "the JVM did not start";
        ASSERT_TRUE(JniHost::install(vm, env));
        // The Java side's list outlives a test because the VM does. Emptying it here keeps calls
        // from an earlier test or from the set-up out of this test's expectations.
        takeCalls();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp failed fatally, so env may still be null here.
        // This check also covers the failure tests: an exception raised by a look-up must have
        // been cleared by the time they end.
        EXPECT_FALSE(env && env->ExceptionCheck()) << "a Java exception was left pending";
        ShellTest::TearDown();
    }

    // Gives a local reference that the caller must delete. The test thread doesn't return into
    // Java between calls, so nothing else would free it.
    jclass testHost() {
        jclass c = env->FindClass("com/plumora/sorvane/TestHost");
        EXPECT_NE(c, nullptr);
        return c;
    }
    // Runs a static void method and waits for it. The argument is passed even for "()V", where JNI
    // reads no arguments and ignores it.
    void callTestHost(const char* method, const char* signature, jstring arg = nullptr) {
        jclass c = testHost();
        jmethodID m = env->GetStaticMethodID(c, method, signature);
        env->CallStaticVoidMethod(c, m, arg);
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(c);
    }
    int testHostInt(const char* method) {
        jclass c = testHost();
        jint n = env->CallStaticIntMethod(c, env->GetStaticMethodID(c, method, "()I"));
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(c);
        return n;
    }
    // What the Java side saw since the last look, as "method args @thread".
    std::vector<std::string> takeCalls() {
        jclass c = testHost();
        auto calls = static_cast<jobjectArray>(
            env->CallStaticObjectMethod(c, env->GetStaticMethodID(c, "takeCalls", "()[Ljava/lang/String;")));
        EXPECT_FALSE(env->ExceptionCheck());
        std::vector<std::string> out;
        // A null array, as after a failed call, gives an empty list.
        for (jsize i = 0; calls && i < env->GetArrayLength(calls); ++i) {
            auto s = static_cast<jstring>(env->GetObjectArrayElement(calls, i));
            const char* chars = env->GetStringUTFChars(s, nullptr);
            // Copies the characters, since the pointer is dead after the release on the next line.
            out.emplace_back(chars);
            env->ReleaseStringUTFChars(s, chars);
            // Freed in each round, or a long list would hold one local reference per element.
            env->DeleteLocalRef(s);
        }
        env->DeleteLocalRef(calls);
        env->DeleteLocalRef(c);
        return out;
    }

    // Good only on the thread that started the VM; another thread needs a JNIEnv of its own.
    JNIEnv* env = nullptr;
};

TEST_F(JniHostTest, TheGameReachesEveryHostMethodByItsNameAndSignature) {
    demoClass::VelPromotion_ShowMoreButton();
    demoClass::VelPromotion_HideMoreButton();
    demoClass::VelPromotion_ShowHomeScreenPopup(true);
    demoClass::VelPromotion_ShowHomeScreenPopup(false);
    demoClass::My_LanguageCodeIs(13);
    demoClass::ShowFullScreenAd();
    GoogleAnalytics::setTrackerWithTrackingId("UA-1-2");
    GoogleAnalytics::sendScreen(ScreenName::DressUp);
    Host::call(HostClass::MainActivity, "getInstance", HostNames::ReturnsMainActivity);
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"showMore @main", "hideMore @main", "mainScreenTrue @main",
                                        "mainScreenFalse @main", "call_multilang 13 @main", "showInterstitialAd @main",
                                        "setTrackerWithTrackingId UA-1-2 @main", "sendScreen Sorvane_DressUp @main",
                                        "getInstance @main"}));
    // VelPromotion_ShowMoreButton writes this line, once for its one call; the other calls log
    // nothing when they succeed.
    EXPECT_EQ(logLines(), std::vector<std::string>{"called"});
}

TEST_F(JniHostTest, LaunchSplashAndTitleTalkToTheHostInOrder) {
    AppDelegate app;
    app.applicationDidFinishLaunching();
    step();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{
                               std::string("setTrackerWithTrackingId ") + GoogleAnalytics::trackingId() + " @main",
                               "call_multilang 13 @main", "hideMore @main"}));
    advance(2.1);
    // takeCalls empties the list, so this holds only what came after the first frame. Those 2.1
    // seconds are 126 frames.
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"sendScreen Sorvane_HelloWorld @main", "showMore @main", "mainScreenTrue @main",
                                        "call_multilang 13 @main", "call_multilang 13 @main"}));
}

TEST_F(JniHostTest, TheStringsAndResultsOfEveryCallAreLetGo) {
    // The count carries on from earlier tests in the same VM, so only the difference means
    // anything.
    const int before = testHostInt("handedOverCount");
    for (int i = 0; i < 300; ++i) {
        GoogleAnalytics::sendScreen("Screen_" + std::to_string(i));  // a string made for the call
        demoClass::VelPromotion_ShowMoreButton();                    // an activity handed back
    }
    // Two objects a round: the string passed to sendScreen and the activity showMore returns, so
    // 300 rounds give 600.
    EXPECT_EQ(testHostInt("handedOverCount") - before, 600);
    // A reference the host failed to release would keep its object reachable and show up here.
    EXPECT_EQ(testHostInt("stillReachable"), 0);
}

TEST_F(JniHostTest, AMissingClassOrMethodIsSkippedAndLogged) {
    JniHost::ClassNames names = JniHost::hostClassNames();
    names.mainActivity = "com/plumora/sorvane/NoSuchActivity";
    names.analytics = "java/lang/Object";  // there, but without the methods
    // Replaces the host from SetUp with one using the altered names, covering both ways to fail: a
    // class that can't be found and a class that lacks the method.
    Host::setCurrent(std::make_unique<JniHost>(vm, names));
    demoClass::VelPromotion_ShowMoreButton();
    GoogleAnalytics::sendScreen(ScreenName::HelloWorld);
    GoogleAnalytics::setTrackerWithTrackingId("UA-1-2");
    demoClass::ShowFullScreenAd();  // its class is fine
    // Both kinds of failure give the same message. "called" follows the failed showMore because
    // VelPromotion_ShowMoreButton logs it whether or not the call got through.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Failed to find static method of showMore", "called",
                                                    "Failed to find static method of sendScreen",
                                                    "Failed to find static method of setTrackerWithTrackingId"}));
    // One failed look-up must not stop later calls to other classes.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"showInterstitialAd @main"});
}

TEST_F(JniHostTest, ACallTheGameCannotMakeIsRefusedBeforeReachingJava) {
    for (const char* signature : {"()V" /* returns the activity */, "(I)V", "()I", "(Ljava/lang/String;)V", "bogus"}) {
        SCOPED_TRACE(signature);
        EXPECT_FALSE(Host::current().callStatic(HostClass::MainActivity, "showMore", signature, {}));
    }
    EXPECT_TRUE(takeCalls().empty());
    // The first entry belongs to "(I)V", the second signature tried, because "()V" logs nothing at
    // this level. The other three are refused in the same way, which makes four lines for five
    // attempts.
    EXPECT_EQ(logLines().at(0), "host: showMore (I)V skipped: the game passes 0 strings and reads no answer");
    EXPECT_EQ(logLines().size(), 4u);  // the wrong result type is a failed look-up, which Host::call would log
}

TEST_F(JniHostTest, AHostMethodThatThrowsLeavesNothingPending) {
    // Arms the Java side to throw once, so the first sendScreen below fails and the second goes
    // through.
    callTestHost("throwOnNextCall", "()V");
    GoogleAnalytics::sendScreen(ScreenName::MakeUp);
    EXPECT_TRUE(logged("host: sendScreen threw an exception; skipped"));
    EXPECT_FALSE(logged("Failed to find static method of sendScreen"));
    GoogleAnalytics::sendScreen(ScreenName::HairSpa);
    // The throwing call is listed too, as it did reach Java. The second shows that the exception
    // was cleared, since a pending one would make further JNI calls illegal.
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"sendScreen Sorvane_MakeUp @main", "sendScreen Sorvane_HairSpa @main"}));
}

TEST_F(JniHostTest, AGameSideThreadTheVmDoesNotKnowIsAttached) {
    std::thread worker([] { demoClass::VelPromotion_HideMoreButton(); });
    // Joining first makes sure the call has finished before the list is read.
    worker.join();
    std::vector<std::string> calls = takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    // A prefix test, because the name of the attached thread isn't fixed here; it only has to
    // differ from main.
    EXPECT_EQ(calls[0].rfind("hideMore @", 0), 0u);
    EXPECT_NE(calls[0], "hideMore @main");
}

TEST_F(JniHostTest, TheNativeMethodsCalledFromAHostThreadRunOnTheGameThread) {
    settings().setBoolForKey("Ad_Gravity_Bottom", true);
    show(engine::Scene::create());
    // Drops the trace of the setting written above, so that the check for an empty settings trace
    // sees only what the host thread caused.
    clearCaptured();
    jstring share = env->NewStringUTF("90");
    callTestHost("callGameFromHostThread", "(Ljava/lang/String;)V", share);
    env->DeleteLocalRef(share);
    // The host thread has returned; nothing of the game was touched yet.
    EXPECT_FLOAT_EQ(ScalePixels, 100);
    EXPECT_TRUE(trace("settings").empty());
    // The frame in which the queued calls run. ScalePixels goes from 100 to 90 here and not
    // earlier, which proves the work was handed to the game thread.
    step();
    EXPECT_FLOAT_EQ(ScalePixels, 90);
    EXPECT_TRUE(logged("90 View Scale"));
    EXPECT_TRUE(logged("message box \"AdColony ad Available\": AdColony ad Available"));
    EXPECT_TRUE(logged("message box \"AdColony Video Compelte\": AdColony Video Compelte"));
    EXPECT_FALSE(settings().getBoolForKey("isAdColonyAdAvailable"));
    advance(0.6);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);

    clearCaptured();
    callTestHost("callGameFromHostThread", "(Ljava/lang/String;)V", nullptr);  // a null string is refused
    step();
    EXPECT_TRUE(logged("ScaleMyView refused \"\": not a whole number from 1 to 100"));
    // The refused value leaves the last accepted one in place.
    EXPECT_FLOAT_EQ(ScalePixels, 90);
}

// Tries a class that doesn't exist and one that exists without the native declarations. Each has
// its own message, and TearDown checks that neither leaves an exception behind.
TEST_F(JniHostTest, RegisteringOnAClassWithoutTheNativeMethodsFailsCleanly) {
    EXPECT_FALSE(JniHost::registerNatives(env, "com/plumora/sorvane/NoSuchBridge"));
    EXPECT_FALSE(JniHost::registerNatives(env, "com/plumora/sorvane/Analytics"));
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "host: no class com/plumora/sorvane/NoSuchBridge; the host cannot call the game",
                              "host: com/plumora/sorvane/Analytics does not declare the game's native methods"}));
}

}  // namespace

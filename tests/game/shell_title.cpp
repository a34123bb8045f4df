// The splash and the title screen: hand-over, entrance timings, the buttons' touch rules, the logo
// flip with its jingle, the sound switch and the back key.
#include <algorithm>

#include "front/HelloWorld.h"
#include "front/SplashScreen.h"
#include "shared/VelSound.h"
#include "shell_fixture.h"

namespace {

class Splash : public ShellTest {};

TEST_F(Splash, HidesThePromotionAndHandsOverToTheTitleAfterTwoSeconds) {
    show(SplashScreen::scene());
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"hideMore"});
    auto* splash = dynamic_cast<SplashScreen*>(running()->getChildren().at(0));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Splash->getPosition(), engine::Vec2(384, 512));
    EXPECT_EQ(splash->Splash->getTexture()->getName(), "splash_plumora.png");
    tap(384, 512);  // touches do nothing
    // The two advances bracket the hand-over: nothing yet at 1.95 seconds, the title by 2.05.
    advance(1.95);
    EXPECT_EQ(scenes, std::vector<std::string>{"SplashScreen"});
    advance(0.1);
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld"}));
}

// Drives the title by absolute times: the frame count is noted in SetUp, and until() runs whatever
// frames are still missing to a given moment. A test can thus tap or step in between without
// shifting its later times.
class Title : public ShellTest {
protected:
    // A failed assertion here leaves only this helper, and the calling test goes on. A second
    // open() does not renew base, so until() keeps counting from the start of the test.
    void open() {
        show(HelloWorld::scene());
        title = dynamic_cast<HelloWorld*>(running()->getChildren().at(0));
        ASSERT_NE(title, nullptr);
    }
    // Runs on to t seconds after the title's first frame.
    void until(double t) { step(static_cast<int>(t * 60 + 0.5) - static_cast<int>(frames() - base)); }
    unsigned frames() const { return engine::Director::getInstance().getFrameCount(); }
    void SetUp() override {
        ShellTest::SetUp();
        base = frames();
    }
    // Counts the starts recorded so far, including jingles that have ended. Whether one is playing
    // now is told by Title_Sound_Playing.
    size_t jingles() const { return audio().countCalls("playEffect sorvane.mp3"); }
    HelloWorld* title = nullptr;
    unsigned base = 0;
};

TEST_F(Title, StartsTheMusicTellsTheHostAndClearsTheChosenItems) {
    // Values other than zero, so that the reset shows: the sum checked after open() would be 11
    // without it.
    Dress_var = 3;
    Hair_var = 2;
    EyeGloss_var = 5;
    Maskara = 1;
    preValue[3] = 4;
    open();
    EXPECT_EQ(Dress_var + Hair_var + EyeGloss_var + Maskara, 0);
    EXPECT_EQ(preValue[3], 4);  // the slots are the make-over panels' own business
    EXPECT_EQ(audio().musicFile, "MAIN SCREEN.mp3");
    EXPECT_TRUE(audio().musicLoop);
    // One opening of the title tells the host the language twice, which is why two calls are
    // expected here and in the stored-language test.
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"sendScreen Sorvane_HelloWorld", "showMore", "mainScreenTrue",
                                                     "call_multilang 13", "call_multilang 13"}));
    EXPECT_TRUE(logged("LanguageID IsLocalAppLanguage false 13"));
    EXPECT_EQ(LanguageID, 13);
    EXPECT_TRUE(engine::Director::getInstance().getKeypadDispatcher().isRegistered(title));
    // Coming back to the title starts the music again.
    open();
    EXPECT_EQ(audio().countCalls("playMusic MAIN SCREEN.mp3"), 2u);
}

TEST_F(Title, TakesAStoredLanguageChoiceAsItIs) {
    settings().setBoolForKey("IsLocalAppLanguage", true);
    settings().setIntegerForKey("MyMultiLanguageID", 46);
    // A different language in memory shows that the title reads the stored choice itself and
    // replaces what was there.
    LanguageID = 19;
    open();
    EXPECT_EQ(LanguageID, 46);
    EXPECT_TRUE(logged("LanguageID IsLocalAppLanguage true 46"));
    EXPECT_EQ(host->count("call_multilang"), 2u);
}

TEST_F(Title, EverythingArrivesOnTime) {
    open();
    EXPECT_EQ(title->Background->getPosition(), engine::Vec2(384, 512));
    EXPECT_EQ(title->Background->getScaleY(), 1.3f);
    EXPECT_EQ(title->Character->getAnchorPoint(), engine::Vec2(0.5f, 0.6f));
    until(0.28);
    EXPECT_EQ(title->Play_Button->getScaleY(), 0);  // still waiting
    EXPECT_EQ(title->Sound_Button->getScaleY(), 0);
    EXPECT_EQ(jingles(), 0u);
    // Together with the check at 0.75 this pins the jingle's start between frames 41 and 45.
    until(0.68);
    EXPECT_EQ(jingles(), 0u);
    until(0.75);
    EXPECT_EQ(jingles(), 1u);
    EXPECT_TRUE(title->Title_Sound_Playing);
    until(0.86);
    EXPECT_NEAR(title->Play_Button->getPositionX(), 230, 0.01);  // the hop is over
    EXPECT_NEAR(title->Play_Button->getPositionY(), 400, 0.01);
    EXPECT_NEAR(title->Sound_Button->getPositionY(), 300, 0.01);
    // The hop and the growth run side by side, and the hop ends first: the button is in place
    // before it has its full size.
    EXPECT_LT(title->Play_Button->getScaleX(), 1);  // still growing
    until(1.05);
    EXPECT_FLOAT_EQ(title->Logo->getScaleX(), 0.9f);
    EXPECT_EQ(title->Logo->numberOfRunningActions(), 1u);  // its little shake
    until(1.36);
    EXPECT_EQ(title->Logo->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(title->Logo->getRotation(), 0);
    until(1.55);
    EXPECT_NEAR(title->Character->getPositionX(), 600, 0.01);
    EXPECT_NEAR(title->Character->getPositionY(), 250, 0.01);
    until(2.28);
    EXPECT_FALSE(title->Title_Sound_Playing);
    until(2.36);
    EXPECT_EQ(title->Play_Button->numberOfRunningActions(), 1u);  // only its breathing is left
    // The sound button nods every four seconds, the first time about three seconds after the loops start.
    until(3.95);
    EXPECT_NEAR(title->Sound_Button->getPositionY(), 300, 0.01);
    float highest = 0, mostTurned = 0;
    // Looks at each frame up to 312, because the top of the nod could be missed by checks at fixed
    // times. The turn is negative, so its extreme is found with min.
    while (frames() - base < 5.2 * 60) {
        step();
        highest = std::max(highest, title->Sound_Button->getPositionY());
        mostTurned = std::min(mostTurned, title->Sound_Button->getRotation());
    }
    // The tolerance is wider than for the resting place because the peak may fall between two
    // frames.
    EXPECT_NEAR(highest, 330, 0.5);
    EXPECT_NEAR(mostTurned, -10, 0.2);
    EXPECT_NEAR(title->Sound_Button->getPositionY(), 300, 0.01);
    EXPECT_NEAR(title->Sound_Button->getRotation(), 0, 0.01);
}

TEST_F(Title, ThePlayButtonIsDeadForItsFirstMomentThenLeadsToLevelSelection) {
    open();
    until(0.1);
    tap(230, 450);  // where it will land
    tap(224.34f, 310);
    EXPECT_FALSE(logged("Play Button"));
    until(1.9);
    // The button is breathing by now, so the tap goes to the middle of its current box.
    tapNode(title->Play_Button);
    // One press writes the log line twice but plays its sound once.
    EXPECT_EQ(countLogged("Play Button"), 2u);
    EXPECT_EQ(audio().countCalls("playEffect Other button.mp3"), 1u);
    step();
    EXPECT_EQ(scenes, (std::vector<std::string>{"HelloWorld", "LevelSelection"}));
}

// Two separate rules are at work: a tap is ignored while the logo has an action running, and a
// flip starts the jingle only if none is playing. The times below are picked so that each rule is
// met on its own.
TEST_F(Title, TheLogoFlipsOnlyWhenStillAndTheJingleNeverOverlaps) {
    open();
    engine::Vec2 logo(380, 770);
    until(0.5);
    tap(logo.x, logo.y);  // arriving: nothing
    until(1.35);
    EXPECT_EQ(title->Logo->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(title->Logo->getScaleY(), 0.9f);

    until(1.5);
    // The logo is still, so it flips, but the jingle count stays at 1 because the first one is not
    // over.
    tap(logo.x, logo.y);  // flips; the launch jingle is still playing
    EXPECT_EQ(title->Logo->numberOfRunningActions(), 1u);
    EXPECT_EQ(jingles(), 1u);
    until(2.6);
    EXPECT_FALSE(title->Title_Sound_Playing);
    EXPECT_EQ(title->Logo->numberOfRunningActions(), 1u);
    // The flip changes the logo's size, so this tap aims at the current box to be sure that the
    // touch lands on it.
    tapNode(title->Logo);  // mid-flip, jingle over: still nothing
    EXPECT_EQ(jingles(), 1u);
    until(3.1);
    EXPECT_EQ(title->Logo->numberOfRunningActions(), 0u);
    // Both scales must be back at 0.9, or each flip would leave the logo a little different.
    EXPECT_FLOAT_EQ(title->Logo->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(title->Logo->getScaleY(), 0.9f);

    tap(logo.x, logo.y);  // still and quiet: flip and jingle
    EXPECT_EQ(jingles(), 2u);
    EXPECT_TRUE(title->Title_Sound_Playing);
    EXPECT_EQ(scenes, std::vector<std::string>{"HelloWorld"});
}

TEST_F(Title, TheSoundButtonSwitchesTheMusicAndItsPicture) {
    open();
    until(1.9);
    EXPECT_EQ(title->Sound_Button->getTexture()->getName(), "sound-on.png");
    tapNode(title->Sound_Button);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(title->Sound_Button->getTexture()->getName(), "sound-off.png");
    // The switch works on the music volume alone. The effects stay at 1, so the button's own click
    // is heard even when it turns the music off.
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1);
    EXPECT_EQ(audio().countCalls("playEffect Other button.mp3"), 1u);
    // With the music off, the noises still play at full volume.
    VelSound::playEffect("cotton rub.mp3");
    EXPECT_EQ(audio().calls.back(), "playEffect cotton rub.mp3");
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1);

    until(2.5);
    tapNode(title->Sound_Button);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(title->Sound_Button->getTexture()->getName(), "sound-on.png");
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.6f);
    EXPECT_EQ(audio().countCalls("playEffect Other button.mp3"), 2u);
}

TEST_F(Title, SoundSwitchedOffElsewhereShowsOffAndComesBackAtTheTitlesVolume) {
    // Switches the sound off before the title exists and hands over 0.2 as volume. The 0.6
    // expected below shows that switching on uses the title's own volume instead.
    EXPECT_STREQ(VelSound::toggleSoundSwitch(0.2f), "sound-off.png");  // a level's switch
    open();
    EXPECT_EQ(title->Sound_Button->getTexture()->getName(), "sound-off.png");
    until(1.9);
    // Lowered by hand to show that switching on also sets the effects back to 1.
    audio().setEffectsVolume(0.3f);
    tapNode(title->Sound_Button);
    EXPECT_EQ(music, 1);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1);
}

TEST_F(Title, TheBackKeyOnlyPokesTheHost) {
    open();
    clearCaptured();
    // Opening the title makes host calls of its own. With those gone, what is left comes from the
    // back key.
    host->calls.clear();
    back();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"If...done...", "Back Key Click"}));
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].method, "getInstance");
    // A JNI signature: the method takes no arguments and returns the activity. No further call is
    // made on it, so the key does not close the game.
    EXPECT_EQ(host->calls[0].signature, "()Lcom/plumora/sorvane/SorvaneActivity;");
    step();
    EXPECT_EQ(scenes, std::vector<std::string>{"HelloWorld"});  // the title stays
}

TEST_F(Title, AMovingFingerIsLogged) {
    open();
    clearCaptured();
    touchDown(600, 900);
    touchMove(20.4f, 30.6f);
    touchUp(20.4f, 30.6f);
    // The logged position is rounded, not cut: 20.4 becomes 20 and 30.6 becomes 31. The single
    // line also shows that neither putting the finger down nor lifting it logs anything here.
    EXPECT_EQ(logLines(), std::vector<std::string>{" POSX -->  20 , POSY--> 31  "});
    // The point kept by the title still has its fraction; only the log text is rounded.
    EXPECT_NEAR(title->Touch_Point.x, 20.4f, 0.01);
}

}  // namespace

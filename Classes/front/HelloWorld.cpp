/*
 * Builds the title screen and turns taps into starting the game, flipping the logo or switching
 * the sound. After init has placed the sprites and begun their entrances, timers start the jingle
 * and the idle animations. Title_Sound_Playing ties the jingle to the logo: titleSound2 raises it,
 * titleSound lowers it, and a logo tap reads it. The play and sound buttons are plain sprites, so
 * onTouchesBegan checks the touch against their boxes itself, while the gallery button brings its
 * own menu.
 */
#include "front/HelloWorld.h"

#include "front/Gallery.h"
#include "shared/GameState.h"
#include "shared/Screens.h"
#include "host/GoogleAnalytics.h"
#include "host/Host.h"
#include "host/HostNames.h"
#include "shared/VelSound.h"
#include "host/demoClass.h"

namespace {

// The squash-and-stretch a button gives when pressed.
engine::FiniteTimeAction* pressBounce() {
    // Width and height swap the stretch four times, then both settle at 1. The whole bounce takes
    // half a second.
    return engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f, 1.0f),
                                    engine::ScaleTo::create(0.1f, 1.0f, 1.1f),
                                    engine::ScaleTo::create(0.1f, 1.1f, 1.0f),
                                    engine::ScaleTo::create(0.1f, 1.0f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f));
}

// A button pops up from nothing with a hop, then wobbles twice.
engine::FiniteTimeAction* buttonEntrance(engine::Vec2 landing) {
    // A spawn lasts as long as its longest part, here the 0.8 second growth, so the hop lands
    // before the button is full size. With the delay and two wobbles of 0.6 seconds, the entrance
    // takes 2.3 seconds.
    return engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::Spawn::create(engine::ScaleTo::create(0.8f, 1.0f), engine::JumpTo::create(0.5f, landing, 120, 1)),
        engine::Repeat::create(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.0f, 1.05f),
                                                        engine::ScaleTo::create(0.3f, 1.0f, 1.0f)),
                               2));
}

// A scale of 0 is a valid start for a sprite that an action will grow. The position is where the
// anchor goes, so an anchor height of 0.1 places a picture by a point near its foot.
engine::Sprite* addSprite(engine::Node* layer, const char* picture, engine::Vec2 position, engine::Vec2 anchor, int z,
                          float sx, float sy) {
    engine::Sprite* s = engine::Sprite::create(picture);
    s->setPosition(position);
    s->setAnchorPoint(anchor);
    s->setScale(sx, sy);
    layer->addChild(s, z);
    return s;
}

}  // namespace

engine::Scene* HelloWorld::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If no layer could be made, the scene is still returned, only empty.
    if (HelloWorld* layer = create()) scene->addChild(layer);
    return scene;
}

bool HelloWorld::init() {
    if (!engine::Layer::init()) return false;
    VelSound::playMusic("MAIN SCREEN.mp3", true);
    setKeypadEnabled(true);
    GoogleAnalytics::sendScreen(ScreenName::HelloWorld);
    resetChosenItems();
    demoClass::VelPromotion_ShowMoreButton();
    demoClass::VelPromotion_ShowHomeScreenPopup(true);

    setTouchEnabled(true);
    Background = addSprite(this, "bg.png", {384, 512}, {0.5f, 0.5f}, 0, 1.0f, 1.3f);

    Title_Sound_Playing = false;
    // This first jingle counts as playing from 0.7 to 2.2 seconds. The logo's entrance lasts 1.3
    // seconds and blocks taps on it, so no tap can start the jingle ahead of this timer.
    scheduleOnce([this](float dt) { titleSound2(dt); }, "titleSound2", 0.7f);

    engine::Settings& store = engine::Settings::instance();
    if (store.getBoolForKey(keys::IsLocalAppLanguage)) {
        LanguageID = store.getIntegerForKey(keys::MyMultiLanguageID);
        engine::log("LanguageID IsLocalAppLanguage true %d", LanguageID);
    } else {
        LanguageID = 13;
        engine::log("LanguageID IsLocalAppLanguage false %d", LanguageID);
    }
    demoClass::My_LanguageCodeIs(13);
    demoClass::My_LanguageCodeIs(13);

    Logo = addSprite(this, "sorvane.png", {380, 770}, {0.5f, 0.5f}, 2, 0, 0);
    // Grows from nothing to 0.9 in one second, then shakes three times for 0.1 seconds each. 0.9
    // is the logo's resting scale, to which the flip in onTouchesBegan also returns.
    Logo->runAction(engine::Sequence::create(
        engine::EaseElasticInOut::create(engine::ScaleTo::create(1.0f, 0.9f), 0.3f),
        engine::Repeat::create(
            engine::Sequence::create(engine::RotateTo::create(0.05f, 5), engine::RotateTo::create(0.05f, 0)), 3)));

    // The princess slides in from beyond the right edge.
    Character = addSprite(this, "character.png", {1268, 382}, {0.5f, 0.6f}, 2, 1, 1);
    Character->runAction(engine::EaseBackOut::create(engine::MoveTo::create(1.5f, {600, 250})));

    // Both buttons start flat (height 0), so nothing can press them before they pop up.
    Play_Button = addSprite(this, "play.png", {224.34f, 300}, {0.5f, 0.1f}, 2, -1, 0);
    // The width starts at -1, so as the height grows the picture swings round from its mirror
    // image, passing zero width halfway through the growth.
    Play_Button->runAction(buttonEntrance({230, 400}));

    Sound_Button = addSprite(this, "main_sound-on.png", {100, 200}, {0.5f, 0.1f}, 2, -1, 0);
    // Replaces the picture the sprite was created with, so that the button matches the sound
    // switch from the start.
    Sound_Button->setTexture(music == 1 ? "sound-on.png" : "sound-off.png");
    Sound_Button->runAction(buttonEntrance({100, 300}));
    Gallery::Add_Button(this);

    scheduleOnce([this](float dt) { Schedule_Repeat_Effect(dt); }, "Schedule_Repeat_Effect", 1.0f);
    return true;
}

// Called by the timer and directly by a logo tap, which passes 0; the time is not used.
void HelloWorld::titleSound2(float) {
    Title_Sound_Playing = true;
    VelSound::playEffect("sorvane.mp3");
    // The flag is cleared by this timer and not by the end of the sound, so a longer jingle needs
    // a longer delay here.
    scheduleOnce([this](float dt) { titleSound(dt); }, "titleSound", 1.5f);
}

void HelloWorld::titleSound(float) { Title_Sound_Playing = false; }

void HelloWorld::Schedule_Repeat_Effect(float) {
    Play_Button->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.0f))));
    // Both halves are relative and cancel out: 10 degrees and 30 units one way, then the same
    // back. The pair must stay equal and opposite, or the button would drift a little further with
    // each four-second round.
    Sound_Button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(3.0f),
        engine::Spawn::create(engine::RotateBy::create(0.5f, -10), engine::MoveBy::create(0.5f, {0, 30})),
        engine::Spawn::create(engine::RotateBy::create(0.5f, 10), engine::MoveBy::create(0.5f, {0, -30})))));
}

void HelloWorld::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    // The buttons and the logo are direct children of this layer, so their bounding boxes are in
    // the same coordinates as this point.
    Touch_Point = convertTouchToNodeSpace(touches.front());
    if (Play_Button->boundingBox().containsTouch(Touch_Point)) {
        // A second finger on the button in the frame it was pressed: the title is already leaving.
        if (engine::Director::getInstance().hasPendingScene()) return;
        engine::log("Play Button");
        VelSound::playEffect("Other button.mp3");
        Play_Button->runAction(pressBounce());
        engine::log("Play Button");
        Screens::goTo(Screen::LevelSelection);
    } else if (Logo->boundingBox().containsTouch(Touch_Point)) {
        // Not while it is still arriving or already flipping.
        if (Logo->numberOfRunningActions() != 0) return;
        // A flip in three half-second steps: the height folds to 0, the width closes while the
        // height goes to -1, then both open to 0.9. Ending at the resting scale keeps repeated
        // taps from changing the logo's size.
        Logo->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.9f, 0),
                                                 engine::ScaleTo::create(0.5f, 0, -1),
                                                 engine::ScaleTo::create(0.5f, 0.9f, 0.9f)));
        // The flip runs either way; only the sound is held back while the jingle is still marked
        // as playing.
        if (!Title_Sound_Playing) titleSound2(0);
    } else if (Sound_Button->boundingBox().containsTouch(Touch_Point)) {
        Sound_Button->runAction(pressBounce());
        VelSound::playEffect("Other button.mp3");
        // The toggle returns the picture to show, so the button follows the switch without testing
        // music again. The click above is requested before the setting changes.
        Sound_Button->setTexture(VelSound::toggleSoundSwitch(0.6f));
    }
}

void HelloWorld::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = convertTouchToNodeSpace(touches.front());
    engine::log(" POSX --> %3.0f , POSY-->%3.0f  ", Touch_Point.x, Touch_Point.y);
}

void HelloWorld::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = convertTouchToNodeSpace(touches.front());
}

// Leaves the screen and its state as they are: the key is only logged and passed to the host.
void HelloWorld::keyBackClicked() {
    engine::log("If...done...");
    // What the host does with it is the host's business; the answer is not used.
    Host::call(HostClass::MainActivity, "getInstance", HostNames::ReturnsMainActivity);
    engine::log("Back Key Click");
}

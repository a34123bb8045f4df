#include "front/LevelSelection.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "front/LockedCards.h"
#include "host/GoogleAnalytics.h"
#include "host/demoClass.h"
#include "levels/Guidance.h"
#include "shared/GameState.h"
#include "shared/Screens.h"
#include "shared/VelSound.h"
#include "widgets/Layer.h"

namespace {

constexpr int kLevels = 5;

// Progress opens the levels step by step; make-up and dress-up share the fourth step.
constexpr int kLevelStep[kLevels] = {1, 2, 3, 4, 4};
bool* const kStepFlag[4] = {&levle1_work, &levle2_work, &levle3_work, &levle4_work};

// Each level's screen, in level order.
constexpr Screen kLevelScreen[kLevels] = {Screen::FaceSpa, Screen::HairSpa, Screen::BackSpa, Screen::MakeUp,
                                          Screen::DressUp};

// The level to play next: the one after the last finished.
int nextLevel() { return std::min(std::max(levelcompleted, 0) + 1, kLevels); }

// The strip takes a swipe anywhere; the hand's runs below the cards, so that it does not seem to
// press one.
constexpr engine::Vec2 kSwipeRight{600, 200}, kSwipeLeft{300, 200};

// A level starts only when its own step and every step before it are open.
bool isOpen(int level) {
    if (level < 1 || level > kLevels) return false;
    for (int step = 1; step <= kLevelStep[level - 1]; ++step)
        if (!*kStepFlag[step - 1]) return false;
    return true;
}

}  // namespace

engine::Scene* LevelSelection::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (LevelSelection* layer = create()) {
        scene->addChild(layer);
        // Beside the screen, not on it: the screen is squashed, the hand is not; it is widened as in
        // the levels, for which its picture is drawn.
        if (Guidance* guide = Guidance::Attach(scene, layer)) guide->setScaleX(1.1f);
    }
    return scene;
}

bool LevelSelection::init() {
    if (!engine::Layer::init()) return false;
    setKeypadEnabled(true);
    GoogleAnalytics::sendScreen(ScreenName::LevelSelection);
    engine::log("Level Screen");
    demoClass::VelPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
    demoClass::VelPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);

    Win_Size = engine::Director::getInstance().getWinSize();
    Factor_X = Win_Size.width / 768;
    Factor_Y = Win_Size.height / 1024;
    auto at = [this](float x, float y) { return engine::Vec2(Factor_X * x, I5 + Factor_Y * y); };

    Level_Bg = engine::Sprite::create("Level_bg.png");
    Level_Bg->setPosition(at(384, 512));
    Level_Bg->setScale(Factor_X, 1.3f * Factor_Y);
    addChild(Level_Bg, 0);

    Level_Curtain = engine::Sprite::create("Level_curtain.png");
    Level_Curtain->setPosition(at(383, 626));
    Level_Curtain->setScale(Factor_X, 1.3f * Factor_Y);
    addChild(Level_Curtain, 50);

    // The home button hops up to its corner, shrinking from 1.2 as it lands.
    Home_Button = engine::Sprite::create("previous.png");
    Home_Button->setPosition(at(670, 700));
    Home_Button->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
    addChild(Home_Button, 51);
    Home_Button->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::Spawn::create(engine::ScaleTo::create(0.8f, 1, 1), engine::JumpTo::create(0.5f, at(594, 914), 120, 1)),
        engine::Repeat::create(
            engine::Sequence::create(engine::ScaleTo::create(0.3f, 1, 1.05f), engine::ScaleTo::create(0.3f, 1, 1)), 2)));
    Home_Button->setScale(1.2f);

    for (int i = 1; i <= kLevels; ++i) {
        char picture[32];
        std::snprintf(picture, sizeof picture, "LevelSelect_%d.png", i);
        engine::MenuItemImage* button =
            engine::MenuItemImage::create(picture, picture, [this](engine::Ref* sender) { Level_Method(sender); });
        button->setScale(1);
        button->setTag(1000 + i);
        Level_Buttons.push_back(button);
    }
    Level_Strip = LevelStrip::create(Level_Buttons, engine::Rect(10, 0, 768, 1024));
    addChild(Level_Strip, 0);

    if (levelcompleted == 0) {
        engine::Settings::instance().setIntegerForKey(keys::levelcompleted, 0);
        engine::Settings::instance().flush();
    }
    engine::log("levelcheck %d", levelcompleted);

    // Past the make-up level the flags stay as the last visit left them: that progress is never
    // stored, so it only comes after a visit that opened everything.
    if (levelcompleted < 4) {
        int openSteps = std::max(levelcompleted, 0) + 1;
        for (int level = 1; level <= kLevels; ++level) {
            int step = kLevelStep[level - 1];
            if (step <= openSteps) *kStepFlag[step - 1] = true;
            Level_Buttons[level - 1]->setOpacity(step <= openSteps ? 255 : 100);
        }
    }

    LockedCards::Dress(Level_Buttons, &isOpen, nextLevel());

    Sparkle = engine::ParticleSystem::create("Play_btn_particale.plist");
    Sparkle->setPosition(at(384, 512));
    // Kept for the hand-over's burst, so it must not take itself away when a burst ends.
    Sparkle->setAutoRemoveOnFinish(false);
    Sparkle->stopSystem();
    addChild(Sparkle, 50);

    engine::log("Level Screen1 ");
    // Squashed about the middle, touches and all.
    setScaleY(0.85f);
    return true;
}

void LevelSelection::Level_Method(engine::Ref* sender) {
    Chosen_Level = static_cast<engine::Node*>(sender)->getTag() - 1000;
    if (!isOpen(Chosen_Level)) LockedCards::Tapped(static_cast<engine::Node*>(sender), Chosen_Level);
    scheduleOnce([this](float dt) { gotoNextLevel(dt); }, "gotoNextLevel", 0.5f);
}

void LevelSelection::gotoNextLevel(float) {
    if (!isOpen(Chosen_Level)) return;
    VelSound::playEffect("1.sparkle for hair.mp3");
    Sparkle->resetSystem();
    Starting_Level = Chosen_Level;
    // The home button goes dead; the strip and the back key stay awake.
    setTouchEnabled(false);
    scheduleOnce([this](float dt) { Navigation(dt); }, "Navigation", 0.5f);
}

void LevelSelection::Navigation(float) {
    demoClass::VelPromotion_HideMoreButton();
    Screens::goTo(kLevelScreen[Starting_Level - 1]);
}

void LevelSelection::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = convertTouchToNodeSpace(touches.front());
    if (Home_Button->boundingBox().containsTouch(Touch_Point)) {
        VelSound::playEffect("Other button.mp3");
        Screens::goTo(Screen::Title);
    }
}

void LevelSelection::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = convertTouchToNodeSpace(touches.front());
}

void LevelSelection::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = convertTouchToNodeSpace(touches.front());
    engine::log("X==%f ,%f", Touch_Point.x, Touch_Point.y);
}

void LevelSelection::keyBackClicked() {
    if (engine::Director::getInstance().hasPendingScene()) return;  // already leaving this frame
    VelSound::stopAllEffects();
    setKeypadEnabled(false);
    Screens::goTo(Screen::Title);
}

GuideStep LevelSelection::Guide_Step() {
    int next = nextLevel();
    if (Starting_Level != 0 || !isOpen(next)) return {};
    const engine::MenuItem* card = Level_Buttons[static_cast<size_t>(next - 1)];
    engine::Size s = card->getContentSize();
    GuideStep press{.target = card, .name = "Level_" + std::to_string(next),
                    .press = card->convertToWorldSpace({s.width / 2, s.height / 2})};
    return On_Strip(std::move(press), next, Level_Strip->getCurrentPage(), kSwipeRight, kSwipeLeft);
}

std::vector<engine::Rect> LevelSelection::Guide_Keeps_Clear() const {
    std::vector<engine::Rect> cards;
    for (const engine::MenuItem* card : Level_Buttons) cards.push_back(World_Box(card));
    return cards;
}

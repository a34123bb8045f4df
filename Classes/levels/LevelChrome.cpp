/*
 * Runs the part of a level that does not depend on its play: init() takes the level's row of
 * values and calls the derived class's hooks around the shared menu, reactions and idle guide.
 * From then on the play code reports in through tools_complete(), which reads the level's flags
 * through pointers and, once they are all 1, sets a timer that opens the menu by itself.
 * Setting_State ties the taps, that timer and the guide together, and named timers hold buttons
 * back while the menu moves. The buttons exist only after init() has built the menu, so nothing
 * may touch them earlier.
 */
#include "levels/LevelChrome.h"

#include <algorithm>
#include <array>

#include "host/GoogleAnalytics.h"
#include "host/demoClass.h"
#include "levels/Guidance.h"
#include "shared/GameState.h"
#include "shared/Screens.h"
#include "shared/VelSound.h"

using namespace engine;

namespace {

// One row per level, in level order.
const std::array<LevelValues, 5> kLevels{{
    {.level = Level::FaceSpa, .screenName = ScreenName::FaceSpa, .openingVoice = "i need some facial treatment.mp3",
     .settingOffset = {-290, 405}, .soundOffset = {-290, 405}, .menuOffset = {-290, 405}, .pulseLow = 0.8f,
     .completionWait = 2.0f, .progressFrom = 0, .storesProgress = true, .menuLog = true, .menuWobble = true,
     .spa = true},
    {.level = Level::HairSpa, .screenName = ScreenName::HairSpa, .openingVoice = "aw i need to do a spa today.mp3",
     .settingOffset = {-290, 425}, .soundOffset = {-290, 425}, .menuOffset = {-290, 425}, .menuScale = {1.1f, 1},
     .pulseLow = 0.8f, .completionWait = 3.7f, .progressFrom = 1, .storesProgress = true, .spa = true},
    {.level = Level::BackSpa, .screenName = ScreenName::BackSpa, .hidesMoreButton = true,
     .openingVoice = "i need some back spa.mp3", .settingOffset = {-290, 425}, .soundOffset = {-290, 425},
     .menuOffset = {-290, 425}, .pulseLow = 0.67f, .completionWait = 5.0f, .progressFrom = 2,
     .storesProgress = true, .spa = true},
    {.level = Level::MakeUp, .screenName = ScreenName::MakeUp, .openingVoice = "hey i'm ready now.mp3",
     .settingOffset = {-290, 425}, .soundOffset = {-310, 425}, .menuOffset = {-290, 425}, .menuScale = {1.1f, 1},
     .extraPicture = "next.png", .extraOffset = {-290, 305}, .extraScale = {1.1f, 1}, .pulseLow = 0.8f,
     .completionWait = 2.0f, .progressFrom = 3},
    {.level = Level::DressUp, .screenName = ScreenName::DressUp,
     .openingVoice = "hey i need to dress up for the party.mp3", .settingOffset = {-290, 425},
     .soundOffset = {-290, 425}, .menuOffset = {-290, 425}, .extraPicture = "previous.png",
     .extraOffset = {-160, 425}, .pulseLow = 0.8f, .completionWait = 2.0f, .progressFrom = 3, .menuWobble = true},
}};

constexpr const char* kButtonSound = "Other button.mp3";
constexpr const char* kBurst = "PressView_Finish1Par.plist";
constexpr const char* kCheers[] = {"good one.mp3", "So nice.mp3", "So perfect.mp3", "wow.mp3"};
// Shorter than the slides, which end 1.1 and 1.2 s after the toggle, so the items already take
// taps while they settle.
constexpr float kReenableDelay = 0.8f;
constexpr int kBurstZ = 22;
// Higher than kBurstZ, so the bursts are drawn behind the menu.
constexpr int kMenuZ = 50;

// Where the menu's items go when it opens and when it closes (offsets from the window centre).
constexpr Vec2 kMenuOpen{-290, 305}, kSoundOpen{-290, 205}, kClosed{-290, 425};

MenuItemImage* makeItem(const char* picture, int tag, Vec2 offset, Vec2 scale) {
    MenuItemImage* item = MenuItemImage::create(picture, picture);
    item->setTag(tag);
    item->setPosition(offset);
    item->setScale(scale.x, scale.y);
    return item;
}

}  // namespace

// Level counts from 1 and the table from 0: MakeUp is 4 and reads row 3. The rows must therefore
// stay in the order of the enum. The reference stays valid because the table lives as long as the
// program.
const LevelValues& Level_Values(Level level) { return kLevels[static_cast<size_t>(level) - 1]; }

Scene* LevelChrome::Scene_With(LevelChrome* level) {
    Scene* scene = Scene::create();
    if (level) scene->addChild(level);
    return scene;
}

LevelChrome::LevelChrome(Level level) : _values(Level_Values(level)) {}

bool LevelChrome::init() {
    if (!Layer::init()) return false;
    if (_values.hidesMoreButton) demoClass::VelPromotion_HideMoreButton();
    demoClass::VelPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    GoogleAnalytics::sendScreen(_values.screenName);
    Win_Size = Director::getInstance().getWinSize();
    // A new pass through the spa starts the make-over from nothing.
    if (_values.spa) resetChosenItems();

    // Runs before Build_Level() so that the content is built on start values, and after Win_Size
    // is set so that the hook may use it.
    Reset_Level_Values();
    setTouchEnabled(true);
    scheduleOnce([this](float) { StartingSound(); }, "StartingSound", 1.0f);

    // A failure stops here, before the menu, the reactions and the guide are made.
    if (!Build_Level()) return false;
    buildChromeMenu();

    if (_values.spa) schedule([this](float) { Reset_All_Thing(); }, "Reset_All_Thing", 0);
    Start_Level_Timers();
    FaceRig face = Face_Rig();
    // Set after Face_Rig() returns, so it replaces whatever the level put there. The count is
    // taken at each call and so follows the flags without being told of changes.
    face.treatmentsDone = [this] { return doneCount(); };
    _reactions = Reactions::Attach(this, std::move(face), static_cast<uint32_t>(_values.level));
    Guidance::Attach(this, this);
    Add_Level_Extras();

    // The whole picture is widened by a tenth about the window centre.
    setScale(1.1f, 1.0f);
    return true;
}

void LevelChrome::buildChromeMenu() {
    Setting_State = 1;
    auto callback = [this](Ref* item) { Settings(item); };
    // Both are built at scale 0 and never grow, so the child only ever meets Menu_Button.
    Setting_Button = makeItem("setting.png", kSettingTag, _values.settingOffset, {0, 0});
    Sound_Button = makeItem("sound-on.png", kSoundTag, _values.soundOffset, {0, 0});
    // The item is made with the sound-on picture, so a level entered with the music off has to
    // swap it at once.
    if (music == 0) Sound_Button->setNormalPicture("sound-off.png");
    Menu_Button = makeItem("menu.png", kMenuTag, _values.menuOffset, _values.menuScale);
    std::vector<MenuItem*> items;
    // Only the make-over rows name a picture; in the spa levels Extra_Button stays nullptr.
    if (_values.extraPicture) {
        Extra_Button = makeItem(_values.extraPicture, kExtraTag, _values.extraOffset, _values.extraScale);
        items.push_back(Extra_Button);
    }
    items.insert(items.end(), {Sound_Button, Menu_Button, Setting_Button});
    // One callback serves all the items, and Settings() tells them apart by tag, so each item
    // needs a tag of its own.
    for (MenuItem* item : items) item->setCallback(callback);
    Setting_Menu = Menu::createWithArray(items);
    addChild(Setting_Menu, kMenuZ);
    Sound_Button->setEnabled(false);
    Sound_Button->setVisible(false);
    Menu_Button->setEnabled(true);
    Menu_Button->setVisible(true);
}

// --- the chrome menu ---

void LevelChrome::Settings(Ref* sender) {
    auto* item = static_cast<MenuItem*>(sender);
    switch (item->getTag()) {
        case kSettingTag:
            VelSound::playEffect(kButtonSound);
            if (Setting_State == 1)
                Open_Menu(true);
            else
                Close_Menu(true);
            break;
        case kSoundTag:
            // Switched before the click is played: when this turns the music on, the effects
            // volume is already back at 1 for the click.
            Switch_Music(0.2f);
            VelSound::playEffect(kButtonSound);
            break;
        case kMenuTag:
            if (_values.menuLog) log("LEvel screen");
            // Has to come before the click, which it would otherwise cut off.
            VelSound::stopAllEffects();
            VelSound::playEffect(kButtonSound);
            if (_values.menuWobble) Wobble(Menu_Button);
            Go_To_Level_Selection();
            break;
        default: Level_Button(item); break;
    }
}

void LevelChrome::Setting_actions() {
    if (Setting_State == 1)
        Open_Menu(false);
    else
        Close_Menu(false);
}

// The state changes as the slide begins, not when it ends. Code that needs the button in its place
// must check the position too, as Guide_Step() does.
void LevelChrome::Open_Menu(bool byButton) {
    Setting_State = 2;
    // Ends a slide still under way, so that two moves do not pull the same item about.
    Sound_Button->stopAllActions();
    Menu_Button->stopAllActions();
    Slide(Menu_Button, 0.1f, kMenuOpen, 1.0f, true);
    Slide(Sound_Button, 0.2f, kSoundOpen, 1.0f, true);
    // Only the opening by button sets a timer to turn this on again; the end-of-level opening sets
    // none.
    Setting_Button->setEnabled(false);
    Sound_Button->setVisible(true);
    Menu_Button->setVisible(true);
    if (byButton) {
        Reenable_After_Toggle(true);
    } else {
        // The end of the level: the menu button at once, and it keeps calling the child.
        Sound_Button->setEnabled(true);
        Menu_Button->setEnabled(true);
        // Can run during the slide, since one changes the scale and the other the position. It has
        // to start after stopAllActions() above, which would end it.
        Start_Menu_Pulse();
    }
}

void LevelChrome::Close_Menu(bool byButton) {
    Setting_State = 1;
    Sound_Button->stopAllActions();
    Menu_Button->stopAllActions();
    Slide(Menu_Button, 0.1f, kClosed, 1.0f, false);
    Slide(Sound_Button, 0.2f, kClosed, 1.0f, false);
    // Taps are refused from the start of the slide, although neither item is hidden.
    Sound_Button->setEnabled(false);
    Menu_Button->setEnabled(false);
    if (byButton) Reenable_After_Toggle(false);
}

void LevelChrome::Reenable_After_Toggle(bool opened) {
    // Resting this button as long as the items keeps the menu from being closed while
    // enable_btns_settings is still due; that timer would then turn on the items of a closed menu.
    Setting_Button->setEnabled(false);
    scheduleOnce([this](float) { enable_setting(); }, "enable_setting", kReenableDelay);
    if (opened) scheduleOnce([this](float) { enable_btns_settings(); }, "enable_btns_settings", kReenableDelay);
}

void LevelChrome::Slide(Node* item, float delay, Vec2 offset, float duration, bool easeOut) {
    ActionInterval* move = MoveTo::create(duration, offset);
    // Back-out overshoots the target and returns to it, back-in first draws away from it. The
    // casts give both branches of the choice one common type.
    ActionInterval* eased = easeOut ? static_cast<ActionInterval*>(EaseBackOut::create(move))
                                    : static_cast<ActionInterval*>(EaseBackIn::create(move));
    item->runAction(Sequence::create(DelayTime::create(delay), eased));
}

void LevelChrome::Start_Menu_Pulse() {
    // One beat lasts a second, half of it up to 1.0 and half down to pulseLow, 0.67 in the back
    // spa. Both axes get the same scale, so a menuScale of 1.1 across is gone after the first half
    // second.
    Menu_Button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.0f), ScaleTo::create(0.5f, _values.pulseLow))));
}

void LevelChrome::Wobble(Node* item) {
    // Width and height take turns at 1.1, and the last step leaves the item at 1.0 both ways,
    // whatever its scale was before.
    item->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f, 1.0f), ScaleTo::create(0.1f, 1.0f, 1.1f),
                                     ScaleTo::create(0.1f, 1.1f, 1.0f), ScaleTo::create(0.1f, 1.0f, 1.1f),
                                     ScaleTo::create(0.1f, 1.0f, 1.0f)));
}

void LevelChrome::Switch_Music(float onVolume) {
    if (music == 1) {
        music = 0;
        Sound_Button->setNormalPicture("sound-off.png");
        // The effects volume is left alone, so turning the music off does not silence the effects.
        VelSound::applyMusicVolume(0);
    } else {
        music = 1;
        Sound_Button->setNormalPicture("sound-on.png");
        VelSound::applyMusicVolume(onVolume);
        VelSound::applyEffectsVolume(1);
    }
}

void LevelChrome::Go_To_Level_Selection() { Screens::goTo(Screen::LevelSelection); }

void LevelChrome::enable_setting() { Setting_Button->setEnabled(true); }

void LevelChrome::enable_btns_settings() {
    Sound_Button->setEnabled(true);
    Menu_Button->setEnabled(true);
}

void LevelChrome::StartingSound() { VelSound::playEffect(_values.openingVoice); }

void LevelChrome::keyBackClicked() {
    if (Director::getInstance().hasPendingScene()) return;  // already leaving this frame
    VelSound::stopAllEffects();
    Go_To_Level_Selection();
    // No further back press should reach a level that is on its way out.
    setKeypadEnabled(false);
}

// --- the idle guide ---

GuideStep LevelChrome::Guide_Step() {
    if (!All_Tools_Done()) return Next_Step();
    // Make-over levels give no step once done. In a spa level the hand waits until the slide has
    // ended, so it never points at a button still on its way: in the back spa that is 5.0 s of
    // wait, 0.1 of delay and 1.0 of slide, about 6.1 s after completion.
    if (!_values.spa || Setting_State != 2 || Menu_Button->getPosition() != kMenuOpen) return {};
    // Measured from the node as drawn, so the press point takes in the stretch of the whole level.
    // With no path given, the step is a tap.
    Rect button = World_Box(Menu_Button);
    return {.target = Menu_Button, .name = "Menu_Button", .press = {button.midX(), button.midY()}};
}

std::vector<Rect> LevelChrome::Guide_Keeps_Clear() const {
    std::vector<Rect> clear = Her_Figure();
    clear.push_back(World_Box(Menu_Button));
    return clear;
}

// --- completion ---

bool LevelChrome::All_Tools_Done() const {
    if (_flags.empty()) return false;  // a level without flags has nothing to finish
    // Only exactly 1 counts as done, here and in doneCount(). The pointers lead to the level's own
    // members, so a change to a flag shows at the next call.
    for (const int* flag : _flags)
        if (*flag != 1) return false;
    return true;
}

int LevelChrome::doneCount() const {
    return static_cast<int>(std::count_if(_flags.begin(), _flags.end(), [](const int* f) { return *f == 1; }));
}

void LevelChrome::Schedule_End_Menu() {
    React(Reaction::LevelDone);
    // Setting_actions always opens at the end of a level.
    Setting_State = 1;
    // The call is virtual, so a level that overrides Setting_actions() gets its own ending.
    scheduleOnce([this](float) { Setting_actions(); }, "Setting_actions", _values.completionWait);
}

void LevelChrome::Lift_Progress() {
    engine::Settings& store = engine::Settings::instance();
    // Only from the value this level expects: replaying an earlier level never lowers the progress
    // and a level played out of order does not lift it.
    if (store.getIntegerForKey(keys::levelcompleted) != _values.progressFrom) return;
    // The hair spa expects 1 and lifts it to 2, so a replay finds 2 and returns above. The
    // make-over levels make it 4 in memory while the store keeps 3, so they pass the check again
    // next time.
    levelcompleted = _values.progressFrom + 1;
    log("levelcheck %d", levelcompleted);
    if (_values.storesProgress) {
        store.setIntegerForKey(keys::levelcompleted, levelcompleted);
        store.flush();
    }
}

void LevelChrome::tools_complete() {
    // Makes it fine to call this after every tool. The end menu does not depend on the progress,
    // so a replayed level gets it too.
    if (!All_Tools_Done()) return;
    Schedule_End_Menu();
    Lift_Progress();
}

// --- rewards ---

ParticleSystem* LevelChrome::Add_Burst(const char* plist, Vec2 at) {
    // The level holds the burst as its child, and a burst that ends removes itself, so a caller
    // should not keep the returned pointer for later.
    ParticleSystem* burst = ParticleSystem::create(plist);
    burst->setPosition(at);
    addChild(burst, kBurstZ);
    return burst;
}

void LevelChrome::React(Reaction what) {
    // Null until init() attaches the reactions, so anything reported from the earlier hooks is
    // dropped.
    if (_reactions) _reactions->React(what);
}

void LevelChrome::Partical() {
    React(Reaction::Rewarded);
    Add_Burst(kBurst, Vec2(Win_Size.width / 2, Win_Size.height / 2));
    VelSound::playEffect("Partical.mp3");
    // The 4 is the length of kCheers and has to change with it, or an added cheer would never be
    // played.
    VelSound::playEffect(kCheers[Random::instance().next() % 4]);
}

void LevelChrome::Screen_Particle() {
    React(Reaction::Rewarded);
    VelSound::playEffect("Partical.mp3");
    // The same particle file as in Partical(), but at a fixed point of the level and without a
    // cheer.
    Add_Burst(kBurst, Vec2(340, 630));
}

// --- play timers ---

void LevelChrome::Request_Sound_Finish(float delay) {
    scheduleOnce([this](float) { sound_finish(); }, "sound_finish", delay);
}

void LevelChrome::Request_Clear_Render(float delay) {
    scheduleOnce([this](float) { Clear_Render(); }, "Clear_Render", delay);
}

// The key must match the one in Request_Clear_Render(). Once cancelled, a new request waits its
// full delay again.
void LevelChrome::Cancel_Clear_Render() { unschedule("Clear_Render"); }

Sprite* LevelChrome::Add_Sprite(Node* parent, const char* picture, int z, Vec2 at, Vec2 scale) {
    Sprite* s = Sprite::create(picture);
    // The position is in the parent's coordinates, so a sprite on a page moves with that page. The
    // parent holds the sprite; the returned pointer is only for reaching it.
    s->setPosition(at);
    s->setScale(scale.x, scale.y);
    parent->addChild(s, z);
    return s;
}

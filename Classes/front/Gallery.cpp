/*
 * Shows the saved photos one at a time and deletes the one in view after a second tap. The list is
 * read once, in init; from then on Show makes each change of photo and keeps Shown, Photo and the
 * buttons in step with the list. Asking marks an open delete question: Ask_To_Delete raises it,
 * and Keep_Shown or Show lowers it. Swipes are measured between the two touch handlers, and both
 * ways out go to the title.
 */
#include "front/Gallery.h"

#include <algorithm>
#include <functional>

#include "levels/makeover/PhotoBooth.h"
#include "shared/Screens.h"
#include "shared/VelSound.h"

using namespace engine;

namespace {

constexpr Vec2 kPhotoAt{384, 560};
// The photo is a child of the frame, so the two scales multiply: turned aside, it shows at 0.7 x
// 0.88, about 0.62.
constexpr float kPhotoScale = 0.7f;
constexpr Vec2 kBackAt{80, 950}, kDeleteAt{384, 95}, kConfirmAt{640, 95}, kButtonOnTitle{110, 120};
constexpr float kSlide = 0.3f;
// Asking before a delete: the photo turned aside, and the tick's arrival, after which it counts.
constexpr float kAsideAngle = -10, kAsideScale = 0.88f, kTurn = 0.25f, kTickComes = 0.35f;
// An offset from kPhotoAt: the frame comes to rest at (334, 580).
constexpr Vec2 kAside{-50, 20};
constexpr const char* kButtonSound = "Other button.mp3";

// The frame turning to `angle` and `scale` at `to`.
FiniteTimeAction* turnFrame(float angle, float scale, Vec2 to) {
    // The three run together for the same time and aim at fixed end values, so a turn begun
    // halfway through another still ends exactly in place.
    return Spawn::create(RotateTo::create(kTurn, angle), ScaleTo::create(kTurn, scale), MoveTo::create(kTurn, to));
}

MenuItemImage* button(const char* picture, Vec2 at, std::function<void(Ref*)> fn) {
    MenuItemImage* item = MenuItemImage::create(picture, picture, std::move(fn));
    Size win = Director::getInstance().getWinSize();
    // Positions are given from the screen's corner but set from its middle: in a 768 x 1024
    // window, (80, 950) becomes (-304, 438).
    item->setPosition(at - Vec2(win.width / 2, win.height / 2));
    return item;
}

void trace(const std::string& text) { Trace::write("photo", text); }

}  // namespace

Scene* Gallery::scene() {
    Scene* scene = Scene::create();
    if (Gallery* layer = create()) scene->addChild(layer);
    return scene;
}

void Gallery::Add_Button(Layer* title) {
    if (!PhotoBooth::Enabled()) return;
    MenuItemImage* item = button(kButton, kButtonOnTitle, [](Ref*) {
        VelSound::playEffect(kButtonSound);
        Screens::goTo(Screen::Gallery);
    });
    item->setTag(kButtonTag);
    title->addChild(Menu::create(item), 5);
}

bool Gallery::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    Sprite* bg = Sprite::create("Level_bg.png");
    bg->setPosition(384, 512);
    bg->setScale(1, 1.3f);
    addChild(bg, 0);
    Empty = Sprite::create(PhotoBooth::kCamera);
    Empty->setPosition(kPhotoAt);
    Empty->setScale(2);
    Empty->setOpacity(120);
    addChild(Empty, 1);
    Frame = Sprite::create(kFrame);
    Frame->setPosition(kPhotoAt);
    addChild(Frame, 1);
    Back_Button = button("previous.png", kBackAt, [this](Ref*) { Back_To_Title(); });
    Delete_Button = button(kDelete, kDeleteAt, [this](Ref*) { Ask_To_Delete(); });
    Confirm_Button = button(kConfirm, kConfirmAt, [this](Ref*) { Delete_Shown(); });
    Confirm_Button->setVisible(false);
    Confirm_Button->setEnabled(false);
    addChild(Menu::create(Back_Button, Delete_Button, Confirm_Button), 10);
    Photos = PhotoBooth::Photos();
    trace("gallery " + std::to_string(Photos.size()));
    // Must come last, because Show uses Empty, Frame and the buttons without checking them. An
    // empty list passes -1 and gets the camera.
    Show(static_cast<int>(Photos.size()) - 1);  // the newest first
    return true;
}

// Closes an open question before changing the photo, so a tick raised for one photo can never
// delete another.
void Gallery::Show(int index, int from) {
    Asking = false;
    Confirm_Button->stopAllActions();
    Confirm_Button->setVisible(false);
    Confirm_Button->setEnabled(false);
    if (Photo) Photo->removeFromParent();
    Photo = nullptr;
    int count = static_cast<int>(Photos.size());
    // Zero is handled apart because std::clamp needs its upper bound no lower than its lower one,
    // and count - 1 would be -1. With three photos, index 3 becomes 2.
    Shown = count == 0 ? -1 : std::clamp(index, 0, count - 1);
    Empty->setVisible(Shown < 0);
    Frame->setVisible(Shown >= 0);
    Delete_Button->setVisible(Shown >= 0);
    Delete_Button->setEnabled(Shown >= 0);
    if (Shown < 0) return;
    // The photo sits in its frame, and the two slide in together.
    Photo = Sprite::create(Photos[static_cast<size_t>(Shown)]);
    Photo->setScale(kPhotoScale);
    // A child is placed from its parent's lower left corner, so half the frame's size centres the
    // photo.
    Photo->setPosition(Frame->getContentSize().width / 2, Frame->getContentSize().height / 2);
    Frame->addChild(Photo);
    // A slide or turn still running would overwrite the values set below. After a delete the frame
    // is also still tilted and shrunk, hence the reset of angle and scale.
    Frame->stopAllActions();
    Frame->setRotation(0);
    Frame->setScale(1);
    // With from at 1 the frame starts at x 384 + 768 = 1152, one layout width to the right; with
    // -1 it starts at -384; with 0 it is already in place.
    Frame->setPosition(kPhotoAt + Vec2(768.0f * static_cast<float>(from), 0));
    if (from != 0) Frame->runAction(EaseBackOut::create(MoveTo::create(kSlide, kPhotoAt)));
    trace("shows " + std::to_string(Shown + 1) + " of " + std::to_string(count) + " " + Photos[static_cast<size_t>(Shown)]);
}

// Needs Shown to be a valid index. The reference points into Photos, so it must not be used after
// the erase in Delete_Shown.
const std::string& Gallery::shownPath() const { return Photos[static_cast<size_t>(Shown)]; }

void Gallery::Ask_To_Delete() {
    if (Shown < 0) return;
    VelSound::playEffect(kButtonSound);
    if (Asking) return Keep_Shown();
    Asking = true;
    Frame->stopAllActions();
    Frame->runAction(turnFrame(kAsideAngle, kAsideScale, kPhotoAt + kAside));
    // The tick counts only once it has come, so a quick second tap lands on nothing.
    Confirm_Button->stopAllActions();
    Confirm_Button->setVisible(true);
    Confirm_Button->setEnabled(false);
    Confirm_Button->setScale(0);
    // The tick is enabled by the last step of this sequence, so stopping the button's actions, as
    // Keep_Shown and Show do, also cancels an enabling still to come.
    Confirm_Button->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(kTickComes, 1)),
                                               CallFunc::create([this] { Confirm_Button->setEnabled(true); })));
    trace("asks before deleting " + shownPath());
}

void Gallery::Keep_Shown() {
    // Does nothing without an open question, so the touch handler can call it for every touch.
    if (!Asking) return;
    Asking = false;
    Confirm_Button->stopAllActions();
    Confirm_Button->setVisible(false);
    Confirm_Button->setEnabled(false);
    Frame->stopAllActions();
    Frame->runAction(turnFrame(0, 1, kPhotoAt));
    trace("kept " + shownPath());
}

void Gallery::Delete_Shown() {
    if (!Asking || Shown < 0) return;
    VelSound::playEffect(kButtonSound);
    // The list changes only after the delete has succeeded. On failure the photo stays in Photos
    // and turns back into place.
    if (!PhotoBooth::Delete(shownPath())) {
        VelSound::playEffect(PhotoBooth::kCouldNotSave);
        Keep_Shown();
        return;
    }
    Photos.erase(Photos.begin() + Shown);
    // The same index now means the photo that followed the deleted one. Show clamps it at the end:
    // deleting the last of three asks for 2 and gets 1, and deleting the only one gives -1.
    Show(Shown);
}

void Gallery::Back_To_Title() {
    VelSound::playEffect(kButtonSound);
    Screens::goTo(Screen::Title);
}

void Gallery::keyBackClicked() {
    if (Director::getInstance().hasPendingScene()) return;
    if (Asking) return Keep_Shown();  // the question goes first, the gallery with the next press
    Screens::goTo(Screen::Title);
}

void Gallery::onTouchesBegan(const std::vector<Touch*>& touches) {
    Keep_Shown();  // a touch the buttons did not take
    if (!touches.empty()) _touchStart = touches.front()->getLocation();
}

void Gallery::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (touches.empty() || Shown < 0) return;
    float dx = touches.front()->getLocation().x - _touchStart.x;
    // A finger moving left brings the next photo in from the right.
    if (dx < -kSwipe && Shown + 1 < static_cast<int>(Photos.size())) Show(Shown + 1, 1);
    // The two swipe tests exclude each other, since dx cannot be under -60 and over 60 at once, so
    // one swipe turns at most one photo even though Show has changed Shown.
    if (dx > kSwipe && Shown > 0) Show(Shown - 1, -1);
}

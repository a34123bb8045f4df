#include "front/Gallery.h"

#include <algorithm>
#include <functional>

#include "front/HelloWorld.h"
#include "levels/makeover/PhotoBooth.h"
#include "shared/VelSound.h"

using namespace engine;

namespace {

constexpr Vec2 kPhotoAt{384, 560};
constexpr float kPhotoScale = 0.7f;
constexpr Vec2 kBackAt{80, 950}, kDeleteAt{384, 95}, kButtonOnTitle{110, 120};
constexpr float kSlide = 0.3f;
constexpr const char* kButtonSound = "Other button.mp3";

MenuItemImage* button(const char* picture, Vec2 at, std::function<void(Ref*)> fn) {
    MenuItemImage* item = MenuItemImage::create(picture, picture, std::move(fn));
    Size win = Director::getInstance().getWinSize();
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
        Director::getInstance().replaceSceneOnce(&Gallery::scene);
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
    Delete_Button = button(kDelete, kDeleteAt, [this](Ref*) { Delete_Shown(); });
    addChild(Menu::create(Back_Button, Delete_Button), 10);
    Photos = PhotoBooth::Photos();
    trace("gallery " + std::to_string(Photos.size()));
    Show(static_cast<int>(Photos.size()) - 1);  // the newest first
    return true;
}

void Gallery::Show(int index, int from) {
    if (Photo) Photo->removeFromParent();
    Photo = nullptr;
    int count = static_cast<int>(Photos.size());
    Shown = count == 0 ? -1 : std::clamp(index, 0, count - 1);
    Empty->setVisible(Shown < 0);
    Frame->setVisible(Shown >= 0);
    Delete_Button->setVisible(Shown >= 0);
    Delete_Button->setEnabled(Shown >= 0);
    if (Shown < 0) return;
    // The photo sits in its frame, and the two slide in together.
    Photo = Sprite::create(Photos[static_cast<size_t>(Shown)]);
    Photo->setScale(kPhotoScale);
    Photo->setPosition(Frame->getContentSize().width / 2, Frame->getContentSize().height / 2);
    Frame->addChild(Photo);
    Frame->stopAllActions();
    Frame->setPosition(kPhotoAt + Vec2(768.0f * static_cast<float>(from), 0));
    if (from != 0) Frame->runAction(EaseBackOut::create(MoveTo::create(kSlide, kPhotoAt)));
    trace("shows " + std::to_string(Shown + 1) + " of " + std::to_string(count) + " " + Photos[static_cast<size_t>(Shown)]);
}

void Gallery::Delete_Shown() {
    if (Shown < 0) return;
    VelSound::playEffect(kButtonSound);
    if (!PhotoBooth::Delete(Photos[static_cast<size_t>(Shown)])) {
        VelSound::playEffect(PhotoBooth::kCouldNotSave);
        return;
    }
    Photos.erase(Photos.begin() + Shown);
    Show(Shown);
}

void Gallery::Back_To_Title() {
    VelSound::playEffect(kButtonSound);
    Director::getInstance().replaceSceneOnce(&HelloWorld::scene);
}

void Gallery::keyBackClicked() {
    if (Director::getInstance().hasPendingScene()) return;
    Director::getInstance().replaceSceneOnce(&HelloWorld::scene);
}

void Gallery::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!touches.empty()) _touchStart = touches.front()->getLocation();
}

void Gallery::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (touches.empty() || Shown < 0) return;
    float dx = touches.front()->getLocation().x - _touchStart.x;
    // A finger moving left brings the next photo in from the right.
    if (dx < -kSwipe && Shown + 1 < static_cast<int>(Photos.size())) Show(Shown + 1, 1);
    if (dx > kSwipe && Shown > 0) Show(Shown - 1, -1);
}

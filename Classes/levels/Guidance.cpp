#include "levels/Guidance.h"

#include <algorithm>

#include "levels/LevelChrome.h"
#include "shared/VelSound.h"
#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

constexpr float kBob = 16, kBobTime = 0.4f;
constexpr float kTipInset = 8;  // the fingertip rests a little inside the tool's edge
// The swipe runs along the panel strip, where the pager takes it.
constexpr float kSwipeY = 150, kSwipeRight = 620, kSwipeLeft = 180;
constexpr float kSwipeTime = 0.9f, kSwipePause = 0.35f;

Rect worldBox(const Node* n) {
    Size s = n->getContentSize();
    Vec2 c[] = {n->convertToWorldSpace({0, 0}), n->convertToWorldSpace({s.width, 0}),
                n->convertToWorldSpace({0, s.height}), n->convertToWorldSpace({s.width, s.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void trace(const std::string& text) { Trace::write("hint", text); }

}  // namespace

bool Guidance::Enabled() { return Settings::instance().getBoolForKey(kSettingKey, true); }

Guidance* Guidance::Attach(LevelChrome* level) {
    if (!Enabled()) return nullptr;
    Guidance* g = makeAutoreleased<Guidance>(level);
    if (g) level->addChild(g, kZ);
    return g;
}

bool Guidance::init() {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    _hand = Sprite::create(kHandPicture);
    _hand->setAnchorPoint({0.5f, 0});  // the fingertip
    _hand->setVisible(false);
    addChild(_hand);
    schedule([this](float dt) { tick(dt); }, "Guidance", 0);
    return true;
}

bool Guidance::onTouchBegan(Touch*) {
    ++_fingers;
    _idle = 0;
    if (_showing) hide();
    return true;  // claimed to hear its end, never swallowed
}

void Guidance::onTouchEnded(Touch*) {
    _fingers = std::max(0, _fingers - 1);
    _idle = 0;
}

void Guidance::tick(float dt) {
    if (_fingers > 0 || _showing) return;
    bool due = _idle < kIdle;
    _idle += dt;
    if (due && _idle >= kIdle) show();
}

void Guidance::show() {
    GuideStep step = _level->Next_Step();
    if (!step.target) return;
    _hand->stopAllActions();
    _hand->setOpacity(255);
    _hand->setVisible(true);
    int page = step.pager ? step.pager->getCurrentPage() : step.page;
    if (page != step.page) {
        swipeTowards(page, step.page);
        _shown = std::string("swipe ") + step.name;
        trace(_shown + " from page " + std::to_string(page) + " to " + std::to_string(step.page));
    } else {
        pointAt(step.target);
        _shown = std::string("point ") + step.name;
        trace(_shown);
    }
    _showing = true;
    VelSound::playEffect(kChime);
}

void Guidance::hide() {
    _hand->stopAllActions();
    _hand->setVisible(false);
    _showing = false;
    trace("hide " + _shown.substr(_shown.find(' ') + 1));
    _shown.clear();
}

void Guidance::pointAt(const Node* target) {
    Size s = target->getContentSize();
    Vec2 top = convertToNodeSpace(target->convertToWorldSpace({s.width / 2, s.height - kTipInset}));
    _hand->setRotation(0);
    _hand->setPosition(top);
    Vec2 bob{0, -kBob};
    if (coversMenuButton()) {
        // From the right, pointing left.
        _hand->setRotation(90);
        _hand->setPosition(convertToNodeSpace(target->convertToWorldSpace({s.width - kTipInset, s.height / 2})));
        bob = {-kBob, 0};
    }
    _hand->runAction(RepeatForever::create(Sequence::create(MoveBy::create(kBobTime, bob),
                                                            MoveBy::create(kBobTime, Vec2(-bob.x, -bob.y)))));
}

void Guidance::swipeTowards(int fromPage, int toPage) {
    // A finger moving left turns to the next page, moving right back to the one before.
    bool forward = toPage > fromPage;
    Vec2 start = convertToNodeSpace({forward ? kSwipeRight : kSwipeLeft, kSwipeY});
    Vec2 end = convertToNodeSpace({forward ? kSwipeLeft : kSwipeRight, kSwipeY});
    _hand->setRotation(0);
    _hand->setPosition(start);
    Sprite* hand = _hand;
    _hand->runAction(RepeatForever::create(Sequence::create(
        CallFunc::create([hand, start] {
            hand->setPosition(start);
            hand->setOpacity(255);
        }),
        MoveTo::create(kSwipeTime, end), DelayTime::create(kSwipePause),
        CallFunc::create([hand] { hand->setOpacity(0); }), DelayTime::create(kSwipePause))));
}

bool Guidance::coversMenuButton() const {
    const Node* menu = _level->Menu_Button;
    return menu && worldBox(_hand).intersectsRect(worldBox(menu));
}

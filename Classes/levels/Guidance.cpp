#include "levels/Guidance.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "shared/VelSound.h"

using namespace engine;

namespace {

constexpr float kShowFirst = 0.3f;   // the hand rests on what it will press before pressing
constexpr float kPressTime = 0.4f;   // and presses this long before it moves (the tool hops meanwhile)
constexpr float kLiftAfter = 0.3f;   // pressing a button, this long
constexpr float kSpeed = 450;        // units a second while it carries a tool
constexpr float kGoneAfter = 0.4f;   // lifted, it stays this long, then fades
constexpr float kPause = 0.8f;       // and is away this long before it starts again
constexpr float kFrame = 1.0f / 60;
constexpr uint8_t kGhostOpacity = 130;  // the copy of a carried tool
// The ring grows from the fingertip and fades, over and over.
constexpr float kRingFrom = 0.45f, kRingTo = 1.0f, kRingPulse = 0.6f;
constexpr uint8_t kRingFaded = 60;
constexpr float kCell = 8;  // where the hand may rest, its box is weighed in cells this wide

void trace(const std::string& text) { Trace::write("hint", text); }

}  // namespace

bool Guidance::Enabled() { return Settings::instance().getBoolForKey(kSettingKey, true); }

Guidance* Guidance::Attach(Node* parent, Guided* screen) {
    if (!Enabled()) return nullptr;
    Guidance* g = makeAutoreleased<Guidance>(screen);
    if (g) parent->addChild(g, kZ);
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
    _ring = Sprite::create(kRingPicture);
    _ring->setPosition(_hand->getContentSize().width / 2, 0);
    _ring->setVisible(false);
    _hand->addChild(_ring, -1);
    _ghost = Sprite::create();
    _ghost->setVisible(false);
    addChild(_ghost);
    addChild(_hand);
    schedule([this](float dt) { tick(dt); }, "Guidance", 0);
    return true;
}

bool Guidance::onTouchBegan(Touch*) {
    _idle = 0;
    _chimed = false;
    if (_showing) hide();
    return false;  // only watched
}

void Guidance::tick(float dt) {
    if (Director::getInstance().touchesDown() > 0) {
        _idle = 0;
        _chimed = false;
        return;
    }
    if (_idle < kIdle) {
        _idle += dt;
        if (_idle < kIdle) return;
    }
    // Asked again every frame: the hand shows what is next now.
    GuideStep step = _screen->Guide_Step();
    std::string shown = step.target ? describe(step) : "";
    if (shown == _shown) return;
    if (_showing) hide();
    if (!shown.empty()) show(step, shown);
}

std::string Guidance::describe(const GuideStep& step) {
    if (step.fromPage != 0)
        return "swipe " + step.name + " from page " + std::to_string(step.fromPage) + " to " +
               std::to_string(step.toPage);
    return (step.path.empty() ? "point " : "drag ") + step.name;
}

void Guidance::show(const GuideStep& step, const std::string& shown) {
    std::vector<Vec2> stroke{step.press};
    stroke.insert(stroke.end(), step.path.begin(), step.path.end());
    gesture(stroke, step.hold, step.target, step.carried);
    _showing = true;
    _shown = shown;
    _name = step.name;
    trace(shown);
    if (!_chimed) VelSound::playEffect(kChime);
    _chimed = true;
}

void Guidance::hide() {
    for (Sprite* s : {_hand, _ring, _ghost}) {
        s->stopAllActions();
        s->setVisible(false);
    }
    _showing = false;
    trace("hide " + _name);
    _shown.clear();
    _name.clear();
}

void Guidance::gesture(const std::vector<Vec2>& stroke, float hold, const Node* pressed, const Node* carried) {
    Sprite* hand = _hand;
    Sprite* ghost = _ghost;
    Vec2 start = convertToNodeSpace(stroke.front());
    hand->stopAllActions();
    ghost->stopAllActions();
    hand->setVisible(true);
    hand->setOpacity(255);
    hand->setScale(1);
    hand->setPosition(start);
    hand->setRotation(restingTurn(pressed));
    // Carrying a tool, a faint copy of it goes along under the fingertip.
    const auto* picture = dynamic_cast<const Sprite*>(carried);
    bool carries = stroke.size() > 1 && picture && picture->getTexture();
    ghost->setVisible(false);
    if (carries) {
        ghost->setTexture(picture->getTexture());
        ghost->setAnchorPoint(picture->getAnchorPoint());
        ghost->setScale(picture->getScaleX(), picture->getScaleY());
        ghost->setRotation(picture->getRotation());
    }

    // The hand and the copy run the same moves; the hand presses and lifts, the copy shows between.
    auto cycle = [&](Sprite* n, std::function<void()> press, std::function<void()> lift) {
        std::vector<FiniteTimeAction*> steps{CallFunc::create([n, start, lift] {
                                                 n->setPosition(start);
                                                 lift();
                                             }),
                                             DelayTime::create(kShowFirst), CallFunc::create(press),
                                             DelayTime::create(kPressTime)};
        for (size_t i = 1; i < stroke.size(); ++i) {
            // Whole frames, so that the fingertip is on each point at the end of a frame.
            float time = std::max(1.0f, std::ceil(stroke[i].distance(stroke[i - 1]) / kSpeed / kFrame)) * kFrame;
            steps.push_back(MoveTo::create(time, convertToNodeSpace(stroke[i])));
        }
        steps.push_back(DelayTime::create(stroke.size() > 1 ? hold : kLiftAfter));
        steps.push_back(CallFunc::create(lift));
        steps.push_back(DelayTime::create(kGoneAfter));
        steps.push_back(CallFunc::create([n] { n->setOpacity(0); }));
        steps.push_back(DelayTime::create(kPause));
        n->runAction(RepeatForever::create(Sequence::create(steps)));
    };
    Sprite* ring = _ring;
    cycle(
        hand,
        [hand, ring] {
            hand->setScale(kPressedScale);
            ring->setVisible(true);
            ring->runAction(RepeatForever::create(Sequence::create(
                CallFunc::create([ring] {
                    ring->setScale(kRingFrom);
                    ring->setOpacity(255);
                }),
                Spawn::create(ScaleTo::create(kRingPulse, kRingTo), FadeTo::create(kRingPulse, kRingFaded)))));
        },
        [hand, ring] {
            hand->setScale(1);
            hand->setOpacity(255);
            ring->stopAllActions();
            ring->setVisible(false);
        });
    if (carries)
        cycle(
            ghost,
            [ghost] {
                ghost->setVisible(true);
                ghost->setOpacity(kGhostOpacity);
            },
            [ghost] { ghost->setVisible(false); });
}

float Guidance::restingTurn(const Node* pressed) const {
    std::vector<Rect> clear = _screen->Guide_Keeps_Clear();
    // What the hand presses is no box to keep clear of.
    if (pressed) clear.erase(std::remove(clear.begin(), clear.end(), World_Box(pressed)), clear.end());
    Size win = Director::getInstance().getWinSize();
    Rect screen(0, 0, win.width, win.height);
    float best = 0;
    int bestCost = INT_MAX;
    for (float turn : {0.0f, 180.0f, 90.0f, 270.0f}) {
        _hand->setRotation(turn);
        Rect box = World_Box(_hand);
        // Cell by cell: one off the screen counts twice, one over anything kept clear once.
        int cost = 0;
        for (float y = box.minY() + kCell / 2; y < box.maxY(); y += kCell)
            for (float x = box.minX() + kCell / 2; x < box.maxX(); x += kCell) {
                Vec2 p{x, y};
                if (!screen.containsPoint(p))
                    cost += 2;
                else if (std::any_of(clear.begin(), clear.end(), [p](const Rect& r) { return r.containsPoint(p); }))
                    cost += 1;
            }
        if (cost < bestCost) best = turn, bestCost = cost;
    }
    return best;
}

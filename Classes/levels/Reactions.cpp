/*
 * Turns events from a level into face pictures that come and go by the clock. init creates the
 * sprites hidden and schedules tick; React and the polled callbacks mostly just move timestamps
 * such as _nextBlink, _smileUntil and _happyUntil, which tick compares with _time to decide what
 * is visible. The order inside tick matters: the happy moment is ended first, then the marks are
 * shown, because blinking and the eyes both depend on which marks are visible.
 */
#include "levels/Reactions.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// A blink: lids half down, shut, half down again (seconds from its start).
constexpr float kHalfDown = 0.05f, kShut = 0.13f, kBlinkEnds = 0.18f;
// The next blink comes this long after one, somewhere in between; later where the level blinks her
// eyes itself as well.
constexpr float kBlinkEvery = 2.5f, kBlinkEveryBeside = 4.0f, kBlinkSpread = 3.0f;
constexpr float kBlinkRetry = 0.3f;    // a blink that may not come now is tried again this soon
constexpr float kEyesTimerClear = 0.5f;  // and never this near the level's own move of her eyes
constexpr float kLookedLately = 0.8f;   // a tool picked up this soon after a blink brings none
constexpr float kSmileFor = 1.4f;
constexpr float kHappyFor = 2.0f;  // as long as the shortest wait for the end-of-level menu
constexpr float kMarkFadeIn = 1.0f;
constexpr float kHopTime = 0.6f, kHopHeight = 16;
constexpr int kHops = 2;
constexpr int kHopTag = 0x4a7;

void trace(const std::string& text) { Trace::write("face", text); }

// Whether `node` is `ancestor` or lies under it.
bool under(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

}  // namespace

bool Reactions::Enabled() { return Settings::instance().getBoolForKey(kSettingKey, true); }

Reactions* Reactions::Attach(Node* level, FaceRig rig, uint32_t seed) {
    // A rig that fills eyes must fill mouth too, since init adds the smiles to its parent without
    // a test of its own.
    if (!rig.eyes.parent || !Enabled()) return nullptr;
    Reactions* r = makeAutoreleased<Reactions>(level, std::move(rig), seed);
    if (r) level->addChild(r);
    return r;
}

Reactions::Reactions(Node* level, FaceRig rig, uint32_t seed) : _level(level), _rig(std::move(rig)) {
    _random.seed(seed);
}

Sprite* Reactions::addPicture(const FacePlace& place, const std::string& picture) {
    Sprite* s = Sprite::create(picture);
    s->setPosition(place.at);
    s->setVisible(false);
    place.parent->addChild(s, place.z);
    return s;
}

// _marks keeps pointers into _rig.marks, so that vector must not grow, shrink or be replaced once
// this has run.
bool Reactions::init() {
    // The marks first: at the z-order they share with her eyes and mouth, those are drawn over them.
    for (const FaceMark& m : _rig.marks) _marks.push_back({&m, addPicture(m.place, m.picture)});
    const std::string& p = _rig.pictures;
    for (int i = 0; i < 2; ++i) _blink[i] = addPicture(_rig.eyes, p + "_blink_" + std::to_string(i + 1) + ".png");
    if (_rig.contented) _contentEyes = addPicture(_rig.eyes, p + "_content.png");
    for (int i = 0; i < 2; ++i) _smile[i] = addPicture(_rig.mouth, p + "_smile_" + std::to_string(i + 1) + ".png");
    _sparkle = addPicture({_level, kSparkleZ, _rig.sparkle}, kSparkle);

    // Her own pictures join the hop only where they do not lie under a hopping node: a child
    // already moves with its parent and would otherwise jump twice as far. With no hops in the rig
    // the list stays empty, which happy() takes as its sign to spring the smile.
    std::vector<Node*> hopping = _rig.hops;
    if (!hopping.empty())
        for (Node* own : {static_cast<Node*>(_blink[0]), static_cast<Node*>(_blink[1]), static_cast<Node*>(_contentEyes),
                          static_cast<Node*>(_smile[0]), static_cast<Node*>(_smile[1])})
            if (own && std::none_of(_rig.hops.begin(), _rig.hops.end(), [own](Node* h) { return under(own, h); }))
                hopping.push_back(own);
    for (Node* n : hopping) _hops.emplace_back(n, n->getPosition());

    _nextBlink = nextInterval();
    schedule([this](float dt) { tick(dt); }, "Reactions", 0);
    return true;
}

float Reactions::nextInterval() {
    return (_rig.ownBlink ? kBlinkEveryBeside : kBlinkEvery) + kBlinkSpread * _random.nextFloat();
}

// --- what the levels tell ----------------------------------------------------------------------------

void Reactions::React(Reaction what) {
    switch (what) {
        case Reaction::ToolPickedUp:
            // Makes a blink due at once but leaves mayBlink to decide in tick. With the last blink
            // at 10.0 s, a tool at 10.5 s changes nothing and one at 10.9 s brings the next blink
            // forward; a negative _blinkAt means she has not blinked yet.
            if (_blinkAt < 0 || _time - _blinkAt > kLookedLately) _nextBlink = std::min(_nextBlink, _time);
            break;
        case Reaction::Rewarded:
        case Reaction::ItemPutOn: smile(); break;
        case Reaction::LevelDone: happy(); break;
    }
}

void Reactions::smile() {
    if (Happy()) return;
    if (!Smiling()) {
        trace("smile");
        // A quick spring as it opens.
        _smile[0]->stopAllActions();
        _smile[0]->setScale(0.85f);
        _smile[0]->runAction(EaseBackOut::create(ScaleTo::create(0.25f, 1)));
    }
    // A repeat only prolongs the smile: rewards at 5.0 s and 5.5 s keep it until 6.9 s, with one
    // spring.
    _smileUntil = _time + kSmileFor;
}

void Reactions::happy() {
    if (Happy() || _happyOver) return;
    trace("happy");
    _happyUntil = _time + kHappyFor;
    // Ends a running wide smile, so it does not come back when the happy moment is over.
    _smileUntil = 0;
    if (_hops.empty()) {
        _smile[1]->stopAllActions();
        _smile[1]->setScale(0.4f);
        _smile[1]->runAction(EaseElasticOut::create(ScaleTo::create(0.8f, 1), 0.4f));
    } else {
        hop();
    }
    _sparkle->stopAllActions();
    _sparkle->setVisible(true);
    _sparkle->setOpacity(255);
    _sparkle->setScale(0);
    _sparkle->setRotation(0);
    _sparkle->runAction(Sequence::create(
        Spawn::create(EaseBackOut::create(ScaleTo::create(0.35f, 1.2f)), RotateBy::create(0.35f, 45)),
        ScaleTo::create(0.25f, 0.85f), ScaleTo::create(0.25f, 1.1f),
        Spawn::create(FadeTo::create(0.6f, 0), RotateBy::create(0.6f, 30)),
        CallFunc::create([s = _sparkle] { s->setVisible(false); })));
}

void Reactions::hop() {
    for (auto& [node, rest] : _hops) {
        node->stopActionByTag(kHopTag);
        // Landing on the stored rest place, not the current one, keeps a restarted hop from
        // leaving the node displaced.
        Action* a = JumpTo::create(kHopTime, rest, kHopHeight, kHops);
        a->setTag(kHopTag);
        node->runAction(a);
    }
}

// --- every frame -----------------------------------------------------------------------------------

void Reactions::tick(float dt) {
    _time += dt;
    int done = _rig.treatmentsDone ? _rig.treatmentsDone() : 0;
    // Only a rise counts: 2 to 3 smiles, while a fall to 1 just becomes the new base.
    if (done > _done) smile();
    _done = done;
    // Comes before showMarks, so that marks without a flag begin to fade in on this very frame.
    if (Happy() && _time >= _happyUntil) {
        _happyUntil = 0;
        _happyOver = true;
    }
    showMarks();
    if (_time >= _nextBlink) {
        if (mayBlink()) {
            blink();
            _nextBlink = _time + nextInterval();
        } else {
            _nextBlink = _time + kBlinkRetry;
        }
    }
    showEyes();
    showMouth();
}

void Reactions::blink() {
    trace("blink");
    _blinkAt = _time;
}

bool Reactions::Blinking() const { return _blinkAt >= 0 && _time - _blinkAt < kBlinkEnds; }

bool Reactions::mayBlink() const {
    return !Happy() && !_content && !eyesShut() && !(_rig.eyesBusy && _rig.eyesBusy()) && !nearEyesTimer();
}

bool Reactions::nearEyesTimer() const {
    float every = _rig.eyesTimer;
    if (every <= 0) return false;
    float phase = std::fmod(_time, every);
    // With eyesTimer 4, 8.3 s gives phase 0.3 and 7.6 s gives 3.6, both too near; 6 s gives 2 and
    // is free. An interval under 1 s would leave no free moment.
    return phase < kEyesTimerClear || phase > every - kEyesTimerClear;
}

bool Reactions::eyesShut() const {
    // A mark counts from the first frame of its fade-in, since showMarks makes it visible while
    // still transparent.
    return std::any_of(_marks.begin(), _marks.end(), [](const Mark& m) { return m.row->shutsEyes && m.sprite->isVisible(); });
}

bool Reactions::Marked(const char* name) const {
    return std::any_of(_marks.begin(), _marks.end(),
                       [name](const Mark& m) { return std::string(m.row->name) == name && m.sprite->isVisible(); });
}

void Reactions::showMarks() {
    for (Mark& m : _marks) {
        // A mark already shown is passed over, so it fades in once and stays even if its flag
        // changes later.
        if (m.sprite->isVisible()) continue;
        bool earned = m.row->flag ? *m.row->flag == 1 : _happyOver;
        if (!earned) continue;
        trace(std::string("mark ") + m.row->name);
        m.sprite->setVisible(true);
        m.sprite->setOpacity(0);
        m.sprite->runAction(FadeIn::create(kMarkFadeIn));
    }
}

void Reactions::showEyes() {
    bool soothed = _contentEyes && !eyesShut() && _rig.soothed && _rig.soothed();
    if (soothed != _content) trace(soothed ? "content" : "open");
    _content = soothed;
    // Her happy moment closes her eyes as contentment does; a blink shows over open eyes only.
    bool closed = _contentEyes && !eyesShut() && (_content || Happy());
    if (_contentEyes) _contentEyes->setVisible(closed);
    float t = _time - _blinkAt;
    bool blinking = !closed && !eyesShut() && Blinking();
    _blink[0]->setVisible(blinking && (t < kHalfDown || t >= kShut));
    _blink[1]->setVisible(blinking && t >= kHalfDown && t < kShut);
}

void Reactions::showMouth() {
    _smile[1]->setVisible(Happy());
    _smile[0]->setVisible(!Happy() && Smiling());
}

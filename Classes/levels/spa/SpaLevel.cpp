#include "levels/spa/SpaLevel.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr Vec2 kShowerParked{31454, 4564564};
constexpr float kNoiseRequest = 0.1f;

}  // namespace

void SpaLevel::Reset_Level_Values() {
    // A visit left in the middle of a drag never unlocked the pager, and one left in the middle of
    // a tool noise never cleared its flag: every visit starts free of both.
    IsScrollEnable = true;
    sound_finish();
    Which_Page = 1;
    Tool_Picked = false;
    Touched_Tool = Tool_Id = 0;
    Reset_Tool_Values();
}

// --- building ---

void SpaLevel::Build_Pager(int pages, ScrollLayer*& slot) {
    std::vector<Node*> nodes;
    for (int i = 0; i < pages; ++i) {
        Page.push_back(LayerColor::create(Color4B{0, 0, 0, 0}));
        nodes.push_back(Page.back());
    }
    Pager = ScrollLayer::create(nodes, 0, Rect(10, 10, 768, 275));
    slot = Pager;
    addChild(Pager, 20);
    // As many page widths to the left as there are pages: the strip slides in showing page 1.
    Pager->setPosition(-768.0f * static_cast<float>(pages), 0);
    Pager->runAction(Sequence::create(DelayTime::create(0.51f), MoveTo::create(1.0f, Vec2(0, 0))));
    Pager->SetTouchOff(true);
}

void SpaLevel::Keep_Rest_Position(const Node* tool) { _rest.emplace_back(tool, tool->getPosition()); }

Vec2 SpaLevel::Rest_Of(const Node* tool) const {
    auto it = std::find_if(_rest.begin(), _rest.end(), [tool](const auto& r) { return r.first == tool; });
    return it != _rest.end() ? it->second : tool->getPosition();
}

// --- the touch ---

Vec2 SpaLevel::Page_Point(int page, Vec2 p) const { return Page[static_cast<size_t>(page - 1)]->convertToWorldSpace(p); }

void SpaLevel::Lift_Or_Drop(Vec2 pageOnePoint) {
    if (Touched_Tool != 0 && pageOnePoint.y > kPanelTop) {
        IsScrollEnable = false;
        Tool_Picked = true;
    } else if (IsScrollEnable) {
        Tool_Picked = false;
        float dx = Touch_Start.x - Touch_Point.x;
        if (dx > kSwipe || dx < -kSwipe) Touched_Tool = 0;
    }
}

void SpaLevel::Follow_Finger(Node* tool, Node* other) {
    tool->setPosition(Touch_Point);
    if (!other) return;
    tool->setZOrder(kInHandZ);
    other->setZOrder(kBehindZ);
}

void SpaLevel::Let_Go() {
    Tool_Picked = false;
    Setting_Menu->setVisible(true);
    Touched_Tool = 0;
    _pickedThisTouch = false;
}

void SpaLevel::Send_Home(Node* tool, bool stop) {
    if (stop) tool->stopAllActions();
    tool->runAction(MoveTo::create(0, Rest_Of(tool)));
}

// --- painting ---

bool SpaLevel::Paint_Stroke(RenderTexture* layer, Sprite* stamp, Vec2 offset, const Touch* touch, Sprite* shape) {
    Vec2 l = touch->getLocation(), l0 = touch->getPreviousLocation();
    float d = l.distance(l0);
    bool drew = false;
    layer->begin();
    if (d > 1) {
        // A finger cannot travel farther than across the window; a far-away touch draws one window's worth.
        int steps = static_cast<int>(std::floor(std::min(d, 2048.0f)));
        for (int i = 0; i < steps; ++i) {
            stamp->setPosition(l + (l0 - l) * (static_cast<float>(i) / d) + offset);
            stamp->setRotation(static_cast<float>(Random::instance().next() % 360));
            layer->drawNode(stamp);
            drew = true;
        }
    }
    if (drew && shape) layer->keepOnlyUnder(shape);
    layer->end();
    if (drew && std::find(_painted.begin(), _painted.end(), layer) == _painted.end()) _painted.push_back(layer);
    return drew;
}

void SpaLevel::Wipe_Paint(RenderTexture* layer) {
    // A layer with nothing painted since its last wipe is already clear: not cleared every frame.
    auto it = std::find(_painted.begin(), _painted.end(), layer);
    if (it == _painted.end()) return;
    _painted.erase(it);
    layer->clear(0, 0, 0, 0);
}

// --- her reactions ---

FaceRig SpaLevel::Spa_Head(Node* parent, int eyesZ, const Node* eyes) {
    Vec2 at = eyes->getPosition();
    return {.pictures = "react_spa", .contented = true, .eyes = {parent, eyesZ, at},
            .mouth = {parent, 5, at - Vec2(0, 150)}, .eyesTimer = kBlinkEvery, .ownBlink = true};
}

// --- the shower ---

bool SpaLevel::Aim_Shower(Vec2 p) {
    if (p.y > kShowerReach) return false;
    ShowerParts& s = Shower_Parts;
    s.spray->setZOrder(kBehindZ);
    s.head->setZOrder(kInHandZ);
    s.head->setPosition(p);
    s.target->setPosition(p.x - 150, p.y + 130);
    s.spray->setPosition(p.x - 15, p.y + 130);
    return true;
}

void SpaLevel::Put_Shower_Away(Sprite* icon) {
    // Only a shower that was in hand has its noise to silence; pausing on every later lift would cut
    // the next voice line for good.
    if (_pickedThisTouch) VelSound::pauseAllEffects();
    ShowerParts& s = Shower_Parts;
    s.spray->setZOrder(-2);
    icon->stopAllActions();
    Send_Home(s.head);
    icon->setOpacity(255);
    s.head->setOpacity(0);
    s.target->setPosition(kShowerParked);
    s.spray->setPosition(kShowerParked);
    Cancel_Clear_Render();
}

// --- tool noises ---

void SpaLevel::playNoise(bool& flag, const char* file, float period) {
    if (flag) return;
    VelSound::playEffect(file);
    flag = true;
    Request_Sound_Finish(period);
}

void SpaLevel::Work_Noise() {
    sound_call();
    Request_Sound_Finish(kNoiseRequest);
}

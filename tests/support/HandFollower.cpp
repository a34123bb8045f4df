#include "HandFollower.h"

#include <vector>

#include "levels/Guidance.h"

namespace testkit {

using engine::Vec2;

Guidance* HandFollower::guide() const {
    // On the screen, or beside it in its scene.
    engine::Scene* s = running();
    if (!s || s->getChildren().empty()) return nullptr;
    for (const engine::Node* holder : {static_cast<engine::Node*>(s), s->getChildren().front()})
        for (engine::Node* n : holder->getChildren())
            if (auto* g = dynamic_cast<Guidance*>(n)) return g;
    return nullptr;
}

bool HandFollower::handShown() const {
    Guidance* g = guide();
    const engine::Sprite* hand = g ? g->Hand() : nullptr;
    return hand && hand->isVisible() && hand->getOpacity() > 0;
}

bool HandFollower::handPressing() const { return handShown() && guide()->Hand()->getScaleX() < 1; }

Vec2 HandFollower::fingertip() const {
    const engine::Sprite* hand = guide()->Hand();
    return hand->getParent()->convertToWorldSpace(hand->getPosition());
}

bool HandFollower::followUntil(const std::function<bool()>& done, double seconds) {
    double end = now() + seconds;
    bool resting = false;
    while (!done() && now() < end) {
        if (!handPressing()) {
            // Where the hand rests before it presses, once a gesture.
            bool shown = handShown();
            if (shown && !resting) _rests.push_back(guide()->Hand()->nodeToWorldTransform());
            resting = shown;
            step();
            continue;
        }
        resting = false;
        // One whole gesture, watched: the fingertip at the end of every frame it presses.
        std::vector<Vec2> tips;
        while (handPressing() && now() < end) {
            tips.push_back(fingertip());
            step();
        }
        // Then the same, frame for frame.
        press(tips.front());
        for (size_t i = 1; i < tips.size(); ++i) {
            if (tips[i] == tips[i - 1])
                step();
            else
                moveTo(tips[i], 1e6f);
        }
        letGo();
        ++_followed;
    }
    return done();
}

}  // namespace testkit

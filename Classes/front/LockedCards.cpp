/*
 * Marks level cards and reacts to presses on locked ones. Dress adds a padlock or a halo as a
 * child of each card that needs one; Tapped plays a sound and runs a tagged shake on the card
 * itself. Both do nothing while Guidance::Enabled() is false.
 */
#include "front/LockedCards.h"

#include <string>

#include "levels/Guidance.h"
#include "shared/VelSound.h"

using namespace engine;

namespace LockedCards {

namespace {

constexpr float kShakeAngle = 7, kShakeStep = 0.06f;
constexpr float kHaloPulse = 0.6f;

Vec2 middleOf(const Node* n) { return Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2); }

}  // namespace

// A card's level is its index plus one, so the first button asks open(1). The lock is tested
// first: a closed level gets the padlock even if it equals `next`. Children are added without
// looking for earlier ones, so call this once per set of cards.
void Dress(const std::vector<MenuItem*>& buttons, bool (*open)(int), int next) {
    if (!Guidance::Enabled()) return;
    for (size_t i = 0; i < buttons.size(); ++i) {
        MenuItem* card = buttons[i];
        int level = static_cast<int>(i) + 1;
        if (!open(level)) {
            Sprite* lock = Sprite::create(kPadlock);
            lock->setPosition(middleOf(card));
            lock->setTag(kPadlockTag);
            card->addChild(lock, 1);
        } else if (level == next) {
            Sprite* halo = Sprite::create(kHalo);
            halo->setPosition(middleOf(card));
            halo->setTag(kHaloTag);
            card->addChild(halo, -1);
            // One pulse lasts 1.2 seconds: 0.6 growing and fading, 0.6 going back.
            halo->runAction(RepeatForever::create(
                Sequence::create(Spawn::create(ScaleTo::create(kHaloPulse, 1.06f), FadeTo::create(kHaloPulse, 140)),
                                 Spawn::create(ScaleTo::create(kHaloPulse, 1.0f), FadeTo::create(kHaloPulse, 255)))));
        }
    }
}

void Tapped(Node* card, int level) {
    if (!Guidance::Enabled()) return;
    Trace::write("hint", "locked " + std::to_string(level));
    VelSound::playEffect(kNotYet);
    // The strip sets the cards' scale every frame, so the shake turns them instead.
    card->stopActionByTag(kShakeTag);
    // A shake stopped midway leaves the card tilted, so it is set upright before the new one
    // starts.
    card->setRotation(0);
    std::vector<FiniteTimeAction*> steps;
    for (int k = 0; k < 3; ++k) {
        steps.push_back(RotateTo::create(kShakeStep, kShakeAngle));
        steps.push_back(RotateTo::create(kShakeStep, -kShakeAngle));
    }
    // After six swings this one ends at 0: seven steps of 0.06 make 0.42 seconds.
    steps.push_back(RotateTo::create(kShakeStep, 0));
    Action* shake = Sequence::create(steps);
    shake->setTag(kShakeTag);
    card->runAction(shake);
}

}  // namespace LockedCards

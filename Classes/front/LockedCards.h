#pragma once
// Level selection read without words: a locked level's card carries a padlock and, when tapped,
// gives a little shake and a gentle "not yet"; the card of the level to play next pulses in a
// golden halo. Only pictures and sounds of its own are added; what a press does is unchanged.
// Part of the guide: the stored setting "guidance" = false leaves the cards as they were.
#include <vector>

#include "engine.h"

namespace LockedCards {

inline constexpr const char* kPadlock = "guide_padlock.png";
inline constexpr const char* kHalo = "guide_glow.png";
inline constexpr const char* kNotYet = "guide_not_yet.mp3";
inline constexpr int kPadlockTag = 0x10c4, kHaloTag = 0x10c5, kShakeTag = 0x10c6;

// `buttons` in level order; `open(level)` says whether level 1..5 may start; `next` is the level
// to play next (0: none).
void Dress(const std::vector<engine::MenuItem*>& buttons, bool (*open)(int), int next);
// A press on the card of a locked level.
void Tapped(engine::Node* card, int level);

}  // namespace LockedCards

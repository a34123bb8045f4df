#pragma once
// PLACEHOLDER for the levels still to be built (hair spa, back spa, make-up, dress-up): the level's
// room with its chrome — the opening voice, the menu button and the back key to level selection —
// so a child who opens one is never stranded on an empty screen. Each level's own issue replaces
// its class with the real one.
#include "levels/LevelChrome.h"

template <Level L>
class PlaceholderLevel : public LevelChrome {
public:
    PlaceholderLevel() : LevelChrome(L) {}

protected:
    bool Build_Level() override {
        static const char* const rooms[] = {"FaceSpa_I-pad.png", "HairSpa_I-pad.png", "BackSpa_I-pad.png",
                                            "MakeUp_I-pad.png", "I-pad.png"};
        engine::Sprite* room = engine::Sprite::create(rooms[static_cast<int>(L) - 1]);
        room->setPosition(Win_Size.width / 2, Win_Size.height / 2);
        addChild(room, 0);
        return true;
    }
};

#pragma once
// A child's hands in the back spa: paint with a cream, hold the shower on the back, lay a stone
// from the bowl on its place. The level reads touches in its own (unstretched) coordinates but
// tests the panel with the raw window point, so the points here say which one they are.
#include <algorithm>
#include <vector>

#include "ChildPlay.h"
#include "levels/spa/BackSpa.h"
#include "shared/GameState.h"

namespace testkit {

class BackSpaPlay : public virtual ChildPlay {
protected:
    // Shows a new back spa and waits until its panel has slid in and takes touches.
    void openBackSpa() {
        show(BackSpa::scene());
        takeRunningBackSpa();
        advance(2.1);
    }
    void takeRunningBackSpa() { spa = static_cast<BackSpa*>(running()->getChildren().front()); }

    // The window point over a point of the level (the level is widened by a tenth).
    engine::Vec2 window(engine::Vec2 levelPoint) const { return spa->convertToWorldSpace(levelPoint); }

    // Picks a cream applier up and paints through the given points of the level.
    void paint(const engine::Node* applier, const std::vector<engine::Vec2>& levelPoints) {
        std::vector<engine::Vec2> points;
        for (engine::Vec2 p : levelPoints) points.push_back(window(p));
        useTool(applier, points, 1.0f);
    }
    // Green or pink cream over the middle of the back, a few strokes.
    void paintBack(const engine::Node* applier) { paint(applier, {{330, 430}, {420, 460}, {360, 520}, {300, 470}}); }

    // Picks the shower up by its right side, lifts it out of the panel beside the back and in one
    // move holds its spray on the back for `seconds`; lets go unless told not to.
    void shower(float seconds, bool release = true) {
        engine::Rect icon = spa->Shower_Icon->boundingBox();
        engine::Vec2 start{icon.maxX() - 20, icon.midY()};
        press(start);
        advance(0.35);  // the pick-up hop ends on the shower's rest position
        moveTo({start.x, 340});
        moveTo(window({520, 330}), 1000);  // its wash spot, 150 left and 130 up, lies on the back
        advance(seconds);
        if (release) letGo();
    }

    // Where a press picks stone i out of the bowl (30 below the point the level tests), in the
    // bowl's front so the same press readies the stones, and clear of the stones drawn over it.
    engine::Vec2 stonePressPoint(int i) const {
        engine::Rect box = spa->Panel_Stone[i]->boundingBox();
        engine::Rect bowl = spa->Bowl_Front->boundingBox();
        for (float y = box.minY() + 2; y < box.maxY(); y += 2)
            for (float x = box.minX() + 2; x < box.maxX(); x += 2) {
                engine::Vec2 tested{x, y};
                bool coveredByLater = false;
                for (int j = i + 1; j < BackSpa::kStones; ++j)
                    coveredByLater = coveredByLater || (spa->Panel_Stone[j]->isVisible() &&
                                                        spa->Panel_Stone[j]->boundingBox().containsPoint(tested));
                if (!coveredByLater && bowl.containsPoint({x, y - 30})) return {x, y - 30};
            }
        ADD_FAILURE() << "no point picks stone " << i + 1;
        return {};
    }
    // Presses stone i in the bowl, lifts it out of the panel and carries it to `levelPoint` (where
    // the stone's centre goes); lets go unless told not to.
    void carryStone(int i, engine::Vec2 levelPoint, bool release = true) {
        engine::Vec2 start = stonePressPoint(i);
        press(start);
        moveTo({start.x, 340});
        moveTo(window(levelPoint - engine::Vec2(0, 20)));
        if (release) letGo();
    }
    void layStone(int i) { carryStone(i, BackSpa::Stone_Place(i)); }
    void layAllStones() {
        for (int i = 0; i < BackSpa::kStones; ++i) layStone(i);
    }
    // Every treatment from page 1: the green cream washed off under the shower, the pink cream and
    // the six stones, then the wait while the stones' bar runs down.
    void playWholeBackSpa() {
        paintBack(spa->GreenCream_Applier);
        shower(3.0f);
        toPage(2);
        paintBack(spa->PinkCream_Applier);
        layAllStones();
        advance(7.5);
    }

    BackSpa* spa = nullptr;
};

}  // namespace testkit

#pragma once
// Plays as a child does, with real touches through the dispatcher: press a tool, lift it out of
// the panel, drag it through points, let go; swipe the tool panel to a page; tap a button.
#include <vector>

#include "GameFixture.h"

namespace testkit {

class ChildPlay : public GameFixture {
protected:
    // The window point where a press picks `tool` up: inside the box its recogniser took, and
    // inside the box the level's own touch-began step tests with the level's horizontal stretch.
    static engine::Vec2 pressPointOf(const engine::Node* tool, float stretch = 1.1f);
    // Where a node is drawn: the centre of its content in window coordinates.
    static engine::Vec2 onScreen(const engine::Node* node);

    void press(engine::Vec2 p);
    // Moves the finger in steps of at most `step` units, one frame each.
    void moveTo(engine::Vec2 p, float step = 12);
    void dragThrough(const std::vector<engine::Vec2>& points, float step = 12);
    void letGo();
    // Press, lift straight up out of the panel, visit every point, let go.
    void useTool(const engine::Node* tool, const std::vector<engine::Vec2>& points, float stretch = 1.1f);
    // One swipe across the panel strip: to the left turns to the next page, to the right back.
    void swipePanel(bool toNextPage, float y = 25);
    // Swipes the strip at height `y` until `page` shows.
    void toPage(int page, float y = 25);
    void tapNode(const engine::Node* node);

    engine::Vec2 finger() const { return _finger; }

private:
    engine::Vec2 _finger;
};

}  // namespace testkit

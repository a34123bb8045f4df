// The thumbnail menu: fires on a release without vertical drift, inside the band, and never
// swallows the touch from the column it sits in.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "shared/GameState.h"
#include "host/Host.h"
#include "widgets/MenuTouchDown.h"

using namespace engine;

namespace {

class Column : public Layer {
public:
    static Column* create() { return makeAutoreleased<Column>(); }
    bool init() override {
        Layer::init();
        setTouchEnabled(true);
        return true;
    }
    void onTouchesEnded(const std::vector<Touch*>&) override { ++ended; }
    int ended = 0;
};

class TouchDownTest : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Scene* scene = Scene::create();
        column = Column::create();
        scene->addChild(column);
        // One tall item over the whole screen height (y 2..1022), so a drag stays on it.
        thumb = makeAutoreleased<MenuItem>([this](Ref*) { ++fired; });
        thumb->setContentSize(Size(400, 1020));
        menu = MenuTouchDown::create(thumb);
        column->addChild(menu);
        show(scene);
    }

    Column* column = nullptr;
    MenuItem* thumb = nullptr;
    MenuTouchDown* menu = nullptr;
    int fired = 0;
};

struct Stroke {
    const char* name;
    std::vector<Vec2> points;  // down, moves..., up at the last
    bool fires;
};

class TouchDownStrokeTest : public TouchDownTest, public ::testing::WithParamInterface<Stroke> {};

TEST_P(TouchDownStrokeTest, FiresOnlyWithoutVerticalDrift) {
    const Stroke& s = GetParam();
    if (s.points.size() == 1)
        tap(s.points[0].x, s.points[0].y);
    else
        drag(s.points);
    EXPECT_EQ(fired, s.fires ? 1 : 0);
    EXPECT_EQ(column->ended, 1);  // the column underneath saw the release too
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
    EXPECT_FALSE(thumb->isSelected());
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, TouchDownStrokeTest,
    ::testing::Values(Stroke{"tapInTheBand", {{384, 500}}, true},
                      // No move at all: the begin y is the last moved y, so a tap fires anywhere.
                      Stroke{"tapAboveTheBand", {{384, 980}}, true},
                      Stroke{"upAndBackWithinFour", {{384, 500}, {384, 520}, {384, 504}}, true},
                      Stroke{"downAndBackWithinFour", {{384, 500}, {384, 480}, {384, 496}}, true},
                      Stroke{"endsTenAbove", {{384, 500}, {384, 520}, {384, 510}}, false},
                      Stroke{"endsTenBelow", {{384, 500}, {384, 480}, {384, 490}}, false},
                      Stroke{"nearItsStartAtY950", {{384, 948}, {384, 960}, {384, 950}}, false},
                      Stroke{"nearItsStartJustInsideTheBand", {{384, 940}, {384, 950}, {384, 943}}, true},
                      Stroke{"horizontalAboveTheBand", {{300, 980}, {350, 980}, {420, 980}}, true},
                      Stroke{"horizontalBelowTheBand", {{300, 50}, {350, 50}, {420, 50}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchDownTest, LogsATouchItDidNotTrackAndGoesOn) {
    Touch stray(7, Vec2(384, 500));
    menu->onTouchMoved(&stray);
    menu->onTouchEnded(&stray);
    menu->onTouchCancelled(&stray);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"[Menu ccTouchMoved] -- invalid state",
                                                    "[Menu ccTouchEnded] -- invalid state",
                                                    "[Menu ccTouchCancelled] -- invalid state"}));
    EXPECT_EQ(fired, 0);
    tap(384, 500);  // still works
    EXPECT_EQ(fired, 1);
}

TEST_F(TouchDownTest, ACancelledTouchFiresNothing) {
    touchDown(384, 500);
    EXPECT_TRUE(thumb->isSelected());
    touchCancel(384, 500);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(thumb->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
}

}  // namespace

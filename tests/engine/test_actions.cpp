// Action timing, eases, jumps and composition.
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"

using namespace engine;

namespace {

using ActionTest = testkit::OnStageFixture;

// Reference values of the usual easing formulas.
TEST_F(ActionTest, EasesMatchTheirFormulas) {
    DelayTime* d = DelayTime::create(1);
    struct Case {
        const char* name;
        ActionEase* ease;
        float t, expected;
    } cases[] = {
        {"back in 0.5", EaseBackIn::create(d), 0.5f, -0.0876975f},
        {"back out 0.5", EaseBackOut::create(d), 0.5f, 1.0876975f},
        {"back out 1", EaseBackOut::create(d), 1.0f, 1.0f},
        {"elastic base keeps time", EaseElastic::create(d, 0.3f), 0.37f, 0.37f},
        {"elastic in 0.5", EaseElasticIn::create(d, 0.3f), 0.5f, -0.015625f},
        {"elastic out 0.5", EaseElasticOut::create(d, 0.3f), 0.5f, 1.015625f},
        {"elastic out 0.1", EaseElasticOut::create(d, 0.3f), 0.1f, 1.25f},
        {"elastic in-out 0.25", EaseElasticInOut::create(d, 0.3f), 0.25f, -0.0078125f},
        {"elastic in-out 0.75", EaseElasticInOut::create(d, 0.3f), 0.75f, 1.0078125f},
        {"elastic in-out ends", EaseElasticInOut::create(d, 0.3f), 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.ease->ease(c.t), c.expected, 1e-4);
    }
}

TEST_F(ActionTest, AZeroElasticPeriodDoesNotDivideByZero) {
    DelayTime* d = DelayTime::create(1);
    for (EaseElastic* e : {static_cast<EaseElastic*>(EaseElasticIn::create(d, 0)),
                           static_cast<EaseElastic*>(EaseElasticOut::create(d, 0)),
                           static_cast<EaseElastic*>(EaseElasticInOut::create(d, 0))})
        for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) EXPECT_TRUE(std::isfinite(e->ease(t)));
}

TEST_F(ActionTest, AMoveTakesItsDurationAndAZeroDurationFinishesAtOnce) {
    node->setPosition(0, 0);
    node->runAction(MoveTo::create(1.0f, Vec2(60, 0)));
    step();  // the frame it starts in counts as time 0
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    step(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    step(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-4);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    node->runAction(ScaleTo::create(0, 2.0f, 3.0f));
    step();
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getScaleY(), 3.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TheJumpArc) {
    node->setPosition(100, 100);
    JumpTo* j = JumpTo::create(1.0f, Vec2(200, 100), 120, 1);
    j->startWithTarget(node);
    j->update(0.5f);
    EXPECT_NEAR(node->getPositionX(), 150, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100 + 120, 1e-3);
    j->update(0.25f);
    EXPECT_NEAR(node->getPositionY(), 100 + 120 * 4 * 0.25f * 0.75f, 1e-3);
    j->update(1.0f);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);

    node->setPosition(0, 0);
    JumpBy* three = JumpBy::create(1.0f, Vec2(0, 0), 20, 3);  // a jump in place, three times
    three->startWithTarget(node);
    three->update(1.0f / 6);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
    three->update(1.0f / 3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
}

TEST_F(ActionTest, RotateToTurnsTheShortWay) {
    node->setRotation(350);
    RotateTo* r = RotateTo::create(1, 10);
    r->startWithTarget(node);
    r->update(0.5f);
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360.0f), 0, 1e-3);
}

TEST_F(ActionTest, SequenceSpawnRepeatAndCallBacks) {
    std::vector<std::string> events;
    node->setPosition(0, 0);
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { events.push_back("a"); }),
                                     Spawn::create(MoveBy::create(0.5f, Vec2(30, 0)), ScaleTo::create(0.25f, 2)),
                                     CallFunc::create([&] { events.push_back("b"); })));
    step(1 + 29);
    EXPECT_TRUE(events.empty());
    step(1);
    EXPECT_EQ(events, std::vector<std::string>{"a"});
    step(15);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    step(15);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));

    int count = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++count; })), 3));
    step(60);
    EXPECT_EQ(count, 3);
}

TEST_F(ActionTest, RepeatForeverKeepsItsRhythmAndStopAllEndsEverything) {
    int count = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++count; }))));
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    step(1 + 300);  // five seconds
    EXPECT_EQ(count, 10);
    node->stopAllActions();
    float r = node->getRotation();
    step(30);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(node->getRotation(), r);
}

TEST_F(ActionTest, ACallBackThatRemovesItsNodeIsSafe) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(Sequence::create(CallFunc::create([n] { n->removeFromParent(); }), MoveBy::create(1, Vec2(1, 1))));
    step(3);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionTest, FadeInAndFrameAnimation) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    Sprite* s = Sprite::create("dot8.png");
    scene->addChild(s);
    s->runAction(FadeIn::create(0.5f));
    step(1 + 15);
    EXPECT_NEAR(s->getOpacity(), 128, 1);
    s->runAction(Animate::create({"box64x32.png", "bench_sprite.png"}, 0.1f));
    step(2);
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    step(6);
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
}

}  // namespace

namespace {

// The manager keeps its targets side by side and moves them when targets come and go: every node's
// actions must still be found, stepped once a frame, in the order their targets got them.
TEST_F(ActionTest, TargetsComingAndGoingMidFrameKeepEveryOthersActionsAndTheirOrder) {
    std::vector<int> order;
    std::vector<Node*> nodes;
    for (int i = 0; i < 40; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        nodes.push_back(n);
        n->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(1.0f / 60), CallFunc::create([&order, i] { order.push_back(i); }))));
    }
    // The first node's call-back gives 200 new nodes an action in the middle of the frame (the
    // entries move under the manager's feet); they start stepping on the next one.
    std::vector<Node*> late;
    nodes[0]->runAction(CallFunc::create([&] {
        for (int i = 0; i < 200; ++i) {
            Node* n = Node::create();
            scene->addChild(n);
            late.push_back(n);
            n->runAction(MoveBy::create(1, Vec2(60, 0)));
        }
    }));
    step(3);
    ASSERT_EQ(order.size(), 40u * 2);  // the delay holds each first call for a frame
    for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], static_cast<int>(k % 40));
    EXPECT_NEAR(late.back()->getPositionX(), 1, 1e-3);  // two steps: time 0, then 1/60 s

    // Every other early node leaves: those after them move down, and are still found by tag.
    for (int i = 0; i < 40; i += 2) nodes[i]->removeFromParent();
    for (int i = 1; i < 40; i += 2) {
        ASSERT_NE(nodes[i]->getActionByTag(-1), nullptr);
        nodes[i]->getActionByTag(-1)->setTag(i);
        EXPECT_EQ(nodes[i]->numberOfRunningActions(), 1u);
    }
    order.clear();
    step();
    ASSERT_EQ(order.size(), 20u);
    for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], static_cast<int>(2 * k + 1));
    for (int i = 1; i < 40; i += 2) nodes[i]->stopActionByTag(i);
    EXPECT_EQ(Director::getInstance().getActionManager().actionCount(), 200u);
    step(60);  // the moves end and their targets leave the manager
    EXPECT_EQ(Director::getInstance().getActionManager().actionCount(), 0u);
    EXPECT_NEAR(late.front()->getPositionX(), 60, 1e-3);
}

// Targets that lose their last action leave gaps that close up now and then: whenever they do, the
// others keep their order, and a target that gets an action again steps after them all.
TEST_F(ActionTest, TargetsLeavingOneByOneKeepTheOthersInOrderAndOneComingBackStepsLast) {
    std::vector<int> order;
    std::vector<Node*> nodes;
    auto record = [&order](int i) {
        return RepeatForever::create(Sequence::create(DelayTime::create(1.0f / 60), CallFunc::create([&order, i] {
                                                          order.push_back(i);
                                                      })));
    };
    for (int i = 0; i < 10; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        nodes.push_back(n);
        n->runAction(record(i));
    }
    step(2);
    const struct {
        int leaving;  // nodes 0 up to this one have stopped
        std::vector<int> stepping;
    } cases[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {3, {4, 5, 6, 7, 8, 9}}, {4, {5, 6, 7, 8, 9}}, {6, {7, 8, 9}}};
    int stopped = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaving);
        while (stopped < c.leaving) nodes[static_cast<size_t>(++stopped)]->stopAllActions();
        order.clear();
        step();
        EXPECT_EQ(order, c.stepping);
        for (int i : c.stepping) EXPECT_EQ(nodes[static_cast<size_t>(i)]->numberOfRunningActions(), 1u);
    }
    nodes[2]->runAction(record(2));
    order.clear();
    step(2);
    EXPECT_EQ(order, (std::vector<int>{7, 8, 9, 7, 8, 9, 2}));
    EXPECT_EQ(Director::getInstance().getActionManager().actionCount(), 4u);
}

// A target keeps its first action apart from the others: whichever one leaves (the first, one
// in the middle, the last), the rest step in the order they were run, are found by tag, and one
// run afterwards steps after them.
TEST_F(ActionTest, ATargetsActionsLeavingFromAnySlotKeepTheOthersInOrder) {
    std::vector<int> order;
    auto record = [&order](int tag) {
        Action* a = RepeatForever::create(Sequence::create(DelayTime::create(1.0f / 60), CallFunc::create([&order, tag] {
                                                               order.push_back(tag);
                                                           })));
        a->setTag(tag);
        return a;
    };
    const struct {
        std::vector<int> leaving;
        std::vector<int> stepping;  // then a new one, 9
    } cases[] = {{{0}, {1, 2, 3, 9}}, {{2}, {0, 1, 3, 9}}, {{3}, {0, 1, 2, 9}}, {{0, 1}, {2, 3, 9}}, {{0, 1, 2, 3}, {9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stepping.size());
        Node* node = Node::create();
        scene->addChild(node);
        for (int tag = 0; tag < 4; ++tag) node->runAction(record(tag));
        step(2);
        for (int tag : c.leaving) node->stopActionByTag(tag);
        node->runAction(record(9));
        EXPECT_EQ(node->numberOfRunningActions(), c.stepping.size());
        for (int tag : c.stepping) EXPECT_NE(node->getActionByTag(tag), nullptr);
        for (int tag : c.leaving) EXPECT_EQ(node->getActionByTag(tag), nullptr);
        order.clear();
        step(2);  // the new one's delay holds its first call for a frame
        std::vector<int> expected(c.stepping.begin(), c.stepping.end() - 1);
        expected.insert(expected.end(), c.stepping.begin(), c.stepping.end());
        EXPECT_EQ(order, expected);
        node->removeFromParent();
    }
    EXPECT_EQ(Director::getInstance().getActionManager().actionCount(), 0u);
}

// A repeated sequence in a target's first slot is stepped through the sequence, kept beside it: when
// the first action leaves, the one that takes its place steps as what it is.
TEST_F(ActionTest, AnActionTakingTheFirstSlotStepsAsWhatItIs) {
    int calls = 0;
    auto repeat = [&calls] {
        Action* a = RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&calls] { ++calls; })));
        a->setTag(1);
        return a;
    };
    auto move = [] {
        Action* a = MoveBy::create(1, Vec2(60, 0));
        a->setTag(2);
        return a;
    };
    const struct {
        int first, stopped;  // tags
        int calls;
        float x;  // after 0.6 s
    } cases[] = {{1, 1, 1, 36}, {1, 2, 6, 6}, {2, 2, 6, 6}, {2, 1, 1, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << ", stopped " << c.stopped);
        Node* n = Node::create();
        scene->addChild(n);
        calls = 0;
        n->runAction(c.first == 1 ? repeat() : move());
        n->runAction(c.first == 1 ? move() : repeat());
        step(1 + 6);  // time 0, then 0.1 s
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(n->getPositionX(), 6, 1e-3);
        n->stopActionByTag(c.stopped);
        step(30);
        EXPECT_EQ(calls, c.calls);
        EXPECT_NEAR(n->getPositionX(), c.x, 1e-3);
        EXPECT_EQ(n->numberOfRunningActions(), 1u);
        n->removeFromParent();
    }
}

}  // namespace

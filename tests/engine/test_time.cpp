// The scheduler, the director's frame and scene flow, and the game-thread queue.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "GameFixture.h"

using namespace engine;

namespace {

// The tests schedule callbacks on nodes, drive frames by hand with step(), and check how often or
// in which frame the callbacks ran. At 60 frames a second an interval of 10.0f / 60 is ten steps.
class TimeTest : public testkit::OnStageFixture {
protected:
    // Frame numbers (counted from 1 after SetUp) at which the callback ran.
    std::function<void(float)> recorder(std::vector<int>& at) {
        // Read when the recorder is made, not when it first fires: made at frame 3 and fired at
        // frame 13, it records 10. The list is captured by reference, so it must outlive the
        // timer.
        int start = static_cast<int>(Director::getInstance().getFrameCount());
        return [&at, start](float) { at.push_back(static_cast<int>(Director::getInstance().getFrameCount()) - start); };
    }
};

TEST_F(TimeTest, IntervalsRepeatsAndDelays) {
    struct Case {
        const char* name;
        float interval;
        // Counts the calls after the first: 2 gives three calls (5, 15, 25) and 0 gives one.
        unsigned repeat;
        float delay;
        std::vector<int> expected;  // frames within the first 40
    } cases[] = {
        {"every frame", 0, kRepeatForever, 0, {}},
        {"every 10 frames", 10.0f / 60, kRepeatForever, 0, {10, 20, 30, 40}},
        {"twice more after a 5-frame delay", 10.0f / 60, 2, 5.0f / 60, {5, 15, 25}},
        {"once after 0.5 s", 0, 0, 0.5f, {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> at;
        Node* n = Node::create();
        scene->addChild(n);
        n->schedule(recorder(at), "t", c.interval, c.repeat, c.delay);
        step(40);
        // An empty list stands for a call in each of the 40 frames, so comparing the count is
        // enough.
        if (c.expected.empty())
            EXPECT_EQ(at.size(), 40u);
        else
            EXPECT_EQ(at, c.expected);
        // Ends the timer before `at` goes out of scope; otherwise the next case's steps would
        // write into a dead vector.
        n->removeFromParent();
    }
}

TEST_F(TimeTest, SchedulingAgainOnlyChangesTheIntervalSoAPendingCallKeepsItsDelay) {
    std::vector<int> at;
    node->scheduleOnce(recorder(at), "once", 0.5f);
    step(20);
    node->scheduleOnce(recorder(at), "once", 0.5f);
    step(20);
    // A restarted delay would end at frame 50, past the 40 stepped. The second recorder began
    // counting at 20 and would have recorded 10, so 30 also shows that the first callback is the
    // one that ran.
    EXPECT_EQ(at, std::vector<int>{30});
}

TEST_F(TimeTest, UnscheduleAndPausedOffStage) {
    std::vector<int> at;
    node->schedule(recorder(at), "t", 0);
    step(3);
    node->unschedule("t");
    step(3);
    EXPECT_EQ(at.size(), 3u);
    EXPECT_FALSE(node->isScheduled("t"));

    std::vector<int> offStage;
    Node* loose = Node::create();
    // Our own reference keeps the node alive through the frames it spends without a parent; the
    // release at the end balances it.
    loose->retain();
    loose->schedule(recorder(offStage), "t", 0);
    step(3);
    EXPECT_TRUE(offStage.empty());  // not on stage yet
    scene->addChild(loose);
    step(2);
    EXPECT_EQ(offStage.size(), 2u);
    loose->removeFromParent(false);  // off stage, not cleaned up: paused
    step(2);
    EXPECT_EQ(offStage.size(), 2u);
    loose->release();
}

TEST_F(TimeTest, ACallbackMayScheduleItsOwnKeyAgain) {
    int calls = 0;
    std::function<void(float)> again = [&](float) {
        // Calls 1 and 2 schedule the key again while its own timer is still being run; call 3 does
        // not, which ends the chain within the five steps.
        if (++calls < 3) node->scheduleOnce(again, "again", 0);
    };
    node->scheduleOnce(again, "again", 0);
    step(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeTest, AReplacedSceneTakesEffectNextFrameAndItsTimersAndActionsNeverRunAgain) {
    int timer = 0;
    node->schedule([&](float) { ++timer; }, "t", 0);
    node->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0))));
    Scene* next = Scene::create();
    Director::getInstance().replaceScene(next);
    EXPECT_EQ(running(), scene);  // not yet
    step();
    EXPECT_EQ(running(), next);
    // The baseline is taken after the switch, since the old timer may have run up to that point.
    int before = timer;
    step(10);
    EXPECT_EQ(timer, before);
    // The action repeats forever, so it can only be gone because the old scene's cleanup removed
    // it.
    EXPECT_EQ(Director::getInstance().getActionManager().actionCount(), 0u);
}

TEST_F(TimeTest, TheStoppedLoopRunsNothingUntilRestarted) {
    int timer = 0;
    node->schedule([&](float) { ++timer; }, "t", 0);
    Director::getInstance().stopAnimation();
    step(5);
    EXPECT_EQ(timer, 0);
    Director::getInstance().startAnimation();
    step(2);
    // Two frames give two calls: the five stopped frames are not made up for.
    EXPECT_EQ(timer, 2);
}

TEST_F(TimeTest, WorkPostedFromAnotherThreadRunsOnTheGameThreadNextFrame) {
    std::thread::id gameThread = std::this_thread::get_id();
    std::atomic<int> ran{0};
    // A plain bool is enough because the posted work that changes it is meant to run on the game
    // thread alone.
    bool onGameThread = true;
    std::thread other([&] {
        for (int i = 0; i < 100; ++i)
            Director::getInstance().runOnGameThread([&] {
                onGameThread = onGameThread && std::this_thread::get_id() == gameThread;
                ++ran;
            });
    });
    // Joining first means that all 100 pieces of work are queued, so a count of 0 shows that
    // posting runs nothing itself.
    other.join();
    EXPECT_EQ(ran.load(), 0);
    step();
    EXPECT_EQ(ran.load(), 100);
    EXPECT_TRUE(onGameThread);
}

TEST_F(TimeTest, ASceneReplacedBeforeItStartsIsCleanedUpAndFreedAndOnlyOneIsBuiltPerFrame) {
    Scene* first = Scene::create();
    first->retain();
    int firstTimer = 0;
    Node* child = Node::create();
    first->addChild(child);
    child->schedule([&](float) { ++firstTimer; }, "t", 0);
    Scene* second = Scene::create();
    Director::getInstance().replaceScene(first);
    Director::getInstance().replaceScene(second);
    step(3);
    EXPECT_EQ(first->referenceCount(), 1u);  // only ours is left
    EXPECT_EQ(running(), second);
    EXPECT_EQ(firstTimer, 0);
    EXPECT_FALSE(first->isRunning());
    first->release();

    // Static because a plain function pointer allows no captures; it is set to 0 again below in
    // case the test is repeated in one process.
    static int built = 0;
    built = 0;
    Scene* (*build)() = [] {
        ++built;
        return Scene::create();
    };
    Director::getInstance().replaceSceneOnce(build);
    Director::getInstance().replaceSceneOnce(build);
    step();
    EXPECT_EQ(built, 1);
    Director::getInstance().replaceSceneOnce(build);  // a new frame: a new request stands
    // No step lies between the request and this check, so the scene is built inside the call.
    EXPECT_EQ(built, 2);
}

TEST_F(TimeTest, TouchesAndBackKeysQueuedFromOtherThreadsAllArrive) {
    int backs = 0;
    struct Keys : Layer {
        int* count = nullptr;
        void keyBackClicked() override { ++*count; }
    };
    auto* keys = makeAutoreleased<Keys>();
    keys->count = &backs;
    scene->addChild(keys);
    keys->setKeypadEnabled(true);
    std::vector<std::thread> hosts;
    for (int t = 0; t < 4; ++t)
        hosts.emplace_back([t] {
            for (int i = 0; i < 500; ++i) {
                Director::getInstance().queueTouch(TouchPhase::Began, t, Vec2(10, 10));
                Director::getInstance().queueTouch(TouchPhase::Ended, t, Vec2(10, 10));
                Director::getInstance().queueBackKey();
            }
        });
    for (int i = 0; i < 50; ++i) step();  // the game thread dispatches while they deliver
    for (std::thread& h : hosts) h.join();
    // Takes in what was queued after the last of the 50 frames; 4 threads with 500 back keys each
    // make 2000.
    step();
    EXPECT_EQ(backs, 2000);
}

}  // namespace

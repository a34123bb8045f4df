// Touch dispatch order, claiming and swallowing; menus picking and activating their items.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"

using namespace engine;

namespace {

// Gives each test a fresh scene on stage and one shared log. The probes below write into `calls`
// by reference, so a single comparison checks both who heard a touch and in which order.
class TouchTest : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        scene = Scene::create();
        show(scene);
    }
    Scene* scene = nullptr;
    std::vector<std::string> calls;
};

// A targeted receiver that records its calls and claims as told.
class Probe : public Layer {
public:
    Probe(std::vector<std::string>& log, std::string name, int priority, bool swallow, bool claim)
        : _log(log), _name(std::move(name)), _claim(claim) {
        // These are set before the layer joins a scene, so it enters the stage with its mode,
        // priority and swallowing already decided.
        _touchMode = TouchMode::OneByOne;
        _touchPriority = priority;
        _swallowsTouches = swallow;
        _touchEnabled = true;
    }
    static Probe* make(std::vector<std::string>& log, std::string name, int priority, bool swallow, bool claim) {
        return makeAutoreleased<Probe>(log, std::move(name), priority, swallow, claim);
    }
    bool onTouchBegan(Touch*) override {
        _log.push_back(_name + " began");
        // Runs after the call is logged and before the claim is answered, which lets a test change
        // receivers or priorities in the middle of a dispatch.
        if (onBegan) onBegan();
        return _claim;
    }
    void onTouchMoved(Touch*) override { _log.push_back(_name + " moved"); }
    void onTouchEnded(Touch*) override { _log.push_back(_name + " ended"); }
    void onTouchCancelled(Touch*) override { _log.push_back(_name + " cancelled"); }
    std::function<void()> onBegan;

private:
    // A reference to the test's log, which must outlive the probe.
    std::vector<std::string>& _log;
    std::string _name;
    bool _claim;
};

class MultiProbe : public Layer {
public:
    // Leaves the touch mode at the layer's default, which delivers touches in lists. Moves are not
    // overridden, so no \"multi moved\" can appear in the expected logs.
    explicit MultiProbe(std::vector<std::string>& log) : _log(log) { _touchEnabled = true; }
    static MultiProbe* make(std::vector<std::string>& log) { return makeAutoreleased<MultiProbe>(log); }
    void onTouchesBegan(const std::vector<Touch*>&) override { _log.push_back("multi began"); }
    void onTouchesEnded(const std::vector<Touch*>&) override { _log.push_back("multi ended"); }

private:
    std::vector<std::string>& _log;
};

TEST_F(TouchTest, LowerPriorityFirstAndAmongEqualsTheLaterOne) {
    scene->addChild(MultiProbe::make(calls));
    scene->addChild(Probe::make(calls, "A(0)", 0, false, false));
    scene->addChild(Probe::make(calls, "B(-10)", -10, false, false));
    scene->addChild(Probe::make(calls, "C(0)", 0, false, false));
    touchDown(10, 10);
    // B has the lowest number and goes first. A and C are equal, so C, added later, precedes A.
    // The multi-touch layer was added first and still comes last, after the targeted receivers.
    EXPECT_EQ(calls, (std::vector<std::string>{"B(-10) began", "C(0) began", "A(0) began", "multi began"}));
}

TEST_F(TouchTest, AClaimedTouchGoesOnlyToItsClaimerAndSwallowingHidesIt) {
    scene->addChild(MultiProbe::make(calls));
    scene->addChild(Probe::make(calls, "late", 5, false, true));
    scene->addChild(Probe::make(calls, "claims", 1, false, true));
    scene->addChild(Probe::make(calls, "refuses", 0, false, false));
    touchDown(10, 10);
    touchMove(20, 20);
    touchUp(20, 20);
    // Claiming without swallowing hides nothing: both claimers get the move and the end, and the
    // multi-touch layer still hears the touch. The one that refused gets nothing after its began.
    EXPECT_EQ(calls, (std::vector<std::string>{"refuses began", "claims began", "late began", "multi began",
                                               "claims moved", "late moved", "claims ended", "late ended",
                                               "multi ended"}));
    calls.clear();
    // At -1 it is asked before the others, and as it claims and swallows, neither they nor the
    // multi-touch layer hear of the touch.
    scene->addChild(Probe::make(calls, "swallower", -1, true, true));
    touchDown(10, 10);
    touchUp(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"swallower began", "swallower ended"}));
}

TEST_F(TouchTest, CancelGoesToTheClaimer) {
    scene->addChild(Probe::make(calls, "p", 0, false, true));
    touchDown(10, 10);
    touchCancel(10, 10);
    // The cancel takes the place of the end, so a claimer must finish its work in either callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"p began", "p cancelled"}));
}

TEST_F(TouchTest, ReceiversChangedDuringADispatchTakeEffectAfterIt) {
    Probe* first = Probe::make(calls, "first", 0, false, false);
    Probe* removed = Probe::make(calls, "removed", 1, false, false);
    scene->addChild(first);
    scene->addChild(removed);
    first->onBegan = [&] {
        removed->removeFromParent();  // unregisters it (and would free it, but the dispatch keeps it)
        scene->addChild(Probe::make(calls, "added", -5, false, false));
    };
    touchDown(10, 10);
    // The dispatch keeps to the receivers it started with: the removed one is still called, and
    // the added one is not, although -5 would have put it first.
    EXPECT_EQ(calls, (std::vector<std::string>{"first began", "removed began"}));
    touchUp(10, 10);
    calls.clear();
    // Without this the second touch would run the hook again and add another probe.
    first->onBegan = nullptr;
    touchDown(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"added began", "first began"}));
}

TEST_F(TouchTest, APriorityChangedDuringADispatchStandsAndKeepsTheClaimedTouch) {
    Probe* mover = Probe::make(calls, "mover", 5, false, true);
    Probe* other = Probe::make(calls, "other", 0, false, false);
    scene->addChild(mover);
    scene->addChild(other);
    // The mover is already being asked as priority 5 when it moves itself to -5. A change made by
    // dropping and registering it anew could lose the claim it is about to make, and \"mover
    // ended\" would be missing.
    mover->onBegan = [&] { mover->setTouchPriority(-5); };
    touchDown(10, 10);
    touchUp(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"other began", "mover began", "mover ended"}));
    calls.clear();
    mover->onBegan = nullptr;
    touchDown(10, 10);
    // The new priority counts from the next touch on: -5 now comes before 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"mover began", "other began"}));
}

TEST_F(TouchTest, ReplayedPixelsAreConvertedAxisByAxis) {
    Director& d = Director::getInstance();
    // The two axes get different factors, so using one for both would show. Here x is 96 * 2 =
    // 192, and y is 64 * 4 = 256 measured from the top, which is 768 from the bottom.
    d.setFrameSize(Size(384, 256));  // half as wide, a quarter as tall
    Vec2 p = d.convertToGL(Vec2(96, 64));
    EXPECT_FLOAT_EQ(p.x, 192);
    EXPECT_FLOAT_EQ(p.y, 1024 - 256);
    // The way back must undo both the flip and the factors: (1024 - 768) / 4 = 64.
    Vec2 v = d.convertToView(p);
    EXPECT_FLOAT_EQ(v.x, 96);
    EXPECT_FLOAT_EQ(v.y, 64);
}

// Adds menu items to the touch fixture. An item's callback appends its tag to `fired`, so the list
// shows which items were activated, how often and in what order.
class MenuTest : public TouchTest {
protected:
    // The offset is relative to the menu, whose origin the tests take to be at 384, 512: an item
    // at offset 100 is touched at 484.
    MenuItemSprite* item(int tag, Vec2 offset) {
        useResources(testkit::sourceDir() + "/tests/fixtures");
        auto* it = MenuItemSprite::create(Sprite::create("box64x32.png"), Sprite::create("bench_sprite.png"),
                                          [this, tag](Ref*) { fired.push_back(tag); });
        it->setTag(tag);
        it->setPosition(offset);
        return it;
    }
    std::vector<int> fired;
};

TEST_F(MenuTest, ATapActivatesTheItemUnderTheFingerOnRelease) {
    MenuItemSprite* a = item(1, Vec2(0, 0));
    MenuItemSprite* b = item(2, Vec2(100, 0));
    Menu* menu = Menu::create(a, b);
    scene->addChild(menu);
    touchDown(384 + 100, 512);
    // The press selects the item and swaps its pictures, but the callback waits for the release.
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(b->getSelectedImage()->isVisible());
    EXPECT_FALSE(b->getNormalImage()->isVisible());
    EXPECT_TRUE(fired.empty());
    touchUp(384 + 100, 512);
    EXPECT_EQ(fired, std::vector<int>{2});
    EXPECT_FALSE(b->isSelected());
    // Sliding off the item and releasing elsewhere fires nothing.
    touchDown(384, 512);
    touchMove(384, 700);
    touchUp(384, 700);
    // Still the single entry from the first tap: item 1 was pressed, but the finger was 188 above
    // its centre when it let go.
    EXPECT_EQ(fired, std::vector<int>{2});
}

TEST_F(MenuTest, RefusesWhenItCannotTakeTheTouch) {
    struct Case {
        const char* name;
        // Applied once the menu is on stage, so each change must count at the moment of the touch.
        // A scale of 0 on an axis leaves a transform with no inverse, so a touch point cannot
        // simply be converted into the item's own space.
        std::function<void(Menu*, MenuItem*, Node*)> setup;
    } cases[] = {
        {"item disabled", [](Menu*, MenuItem* i, Node*) { i->setEnabled(false); }},
        {"item hidden", [](Menu*, MenuItem* i, Node*) { i->setVisible(false); }},
        {"menu disabled", [](Menu* m, MenuItem*, Node*) { m->setEnabled(false); }},
        {"menu hidden", [](Menu* m, MenuItem*, Node*) { m->setVisible(false); }},
        {"ancestor hidden", [](Menu*, MenuItem*, Node* holder) { holder->setVisible(false); }},
        {"item at scale 0", [](Menu*, MenuItem* i, Node*) { i->setScale(0); }},
        {"item at zero height", [](Menu*, MenuItem* i, Node*) { i->setScale(-1, 0); }},
        {"item with no height", [](Menu*, MenuItem* i, Node*) { i->setContentSize(Size(i->getContentSize().width, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        Node* holder = Node::create();
        MenuItemSprite* it = item(7, Vec2(0, 0));
        Menu* menu = Menu::create(it);
        holder->addChild(menu);
        scene->addChild(holder);
        c.setup(menu, it, holder);
        // At priority 100 it is asked after the menu, so its began shows that the menu let the
        // touch through. It refuses the touch, which is why the tap's release leaves no entry.
        Probe* below = Probe::make(calls, "below", 100, false, false);
        scene->addChild(below);
        calls.clear();
        tap(384, 512);
        EXPECT_TRUE(fired.empty());
        // A refused touch must not leave the menu tracking, or it would refuse the next finger
        // too.
        EXPECT_EQ(menu->getState(), Menu::State::Waiting);
        EXPECT_EQ(calls, std::vector<std::string>{"below began"});  // not swallowed
        // Both receivers leave before the next case, so its touch meets one menu and one probe.
        holder->removeFromParent();
        below->removeFromParent();
        step();
    }
}

TEST_F(MenuTest, ATrackingMenuRefusesASecondFinger) {
    MenuItemSprite* it = item(3, Vec2(0, 0));
    Menu* menu = Menu::create(it);
    scene->addChild(menu);
    touchDown(384, 512, 0);
    // The second finger presses the same item while the first is tracked. Its release must not
    // fire the item; the first finger's release then fires it once.
    touchDown(384, 512, 1);
    touchUp(384, 512, 1);
    EXPECT_TRUE(fired.empty());
    touchUp(384, 512, 0);
    EXPECT_EQ(fired, std::vector<int>{3});
}

TEST_F(TouchTest, AOneFingerLayerHearsOnlyItsFirstFinger) {
    struct Fingers : Layer {
        std::vector<std::string>* log;
        // Logs the id of the first touch in the list, so the expected entries name the finger that
        // was heard.
        void note(const char* what, const std::vector<Touch*>& t) {
            log->push_back(std::string(what) + " " + std::to_string(t.front()->getId()));
        }
        void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
        void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
        void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
        void onTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }
    };
    touchDown(10, 10, 7);  // down before the layer is on stage: never heard
    auto* l = makeAutoreleased<Fingers>();
    l->log = &calls;
    l->setOneFinger(true);
    l->setTouchEnabled(true);
    scene->addChild(l);
    // Finger 7 never began for this layer, so its move must not make it the layer's finger.
    touchMove(12, 12, 7);
    touchDown(20, 20, 1);
    touchDown(30, 30, 2);
    EXPECT_TRUE(l->isFingerDown());
    touchMove(31, 31, 2);
    touchMove(21, 21, 1);
    // Fingers 2 and 7 going up must leave finger 1 in charge. Its cancel frees the layer, and
    // finger 2, ignored before, is then accepted on its next press.
    touchUp(31, 31, 2);
    touchUp(12, 12, 7);
    touchCancel(21, 21, 1);
    EXPECT_FALSE(l->isFingerDown());
    touchDown(40, 40, 2);  // the next finger down is its own again
    touchUp(40, 40, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"began 1", "moved 1", "cancelled 1", "began 2", "ended 2"}));
}

TEST_F(TouchTest, AScreenThatAsksToLeaveHearsNoMoreOfTheFramesInput) {
    // The first receiver leaves; the one after it, the multi-touch layer, the back key and the
    // frame's later touches reach no one until the next scene starts.
    Probe* leaver = Probe::make(calls, "leaver", -10, false, true);
    // The old scene stays on stage until the next frame, so its other receivers are still there
    // and have to be kept from the rest of the input.
    leaver->onBegan = [] { Director::getInstance().replaceScene(Scene::create()); };
    scene->addChild(leaver);
    scene->addChild(Probe::make(calls, "after", 0, false, true));
    scene->addChild(MultiProbe::make(calls));
    struct BackProbe : Layer {
        std::vector<std::string>* log;
        void keyBackClicked() override { log->push_back("back"); }
    };
    auto* keys = makeAutoreleased<BackProbe>();
    keys->log = &calls;
    keys->setKeypadEnabled(true);
    scene->addChild(keys);
    Director& d = Director::getInstance();
    // All three inputs are queued before the one step, so they fall into the same frame. The queue
    // takes view coordinates, hence the conversion.
    d.queueTouch(TouchPhase::Began, 0, d.convertToView({100, 100}));
    d.queueBackKey();
    d.queueTouch(TouchPhase::Began, 1, d.convertToView({200, 200}));
    step();
    // The leaver claims without swallowing, so \"after\" and the multi-touch layer would otherwise
    // have heard this touch as well.
    EXPECT_EQ(calls, std::vector<std::string>{"leaver began"});
    EXPECT_TRUE(Director::getInstance().hasPendingScene());
}

TEST_F(TouchTest, TheBackKeyReachesEveryLayerThatAskedForIt) {
    struct BackProbe : Layer {
        int* count;
        void keyBackClicked() override { ++*count; }
    };
    int count = 0;
    for (int i = 0; i < 2; ++i) {
        auto* l = makeAutoreleased<BackProbe>();
        l->count = &count;
        l->setKeypadEnabled(true);
        scene->addChild(l);
    }
    // It never enables the keypad; if it heard the key the count would be 3.
    auto* silent = makeAutoreleased<BackProbe>();
    silent->count = &count;
    scene->addChild(silent);
    back();
    EXPECT_EQ(count, 2);
}

}  // namespace

// What window events do to the game: the mouse as one finger, touch fingers, the back key, the
// trips to the background and back, and the stretch following a resize.
#include <SDL.h>

#include <string>
#include <vector>

#include "DesktopInput.h"
#include "GameFixture.h"

using namespace engine;

namespace {

// Writes down every touch (in window coordinates) and back key it gets.
class Recorder : public Layer {
public:
    // The caller keeps ownership of the list, which must outlive the layer. The layer is
    // autoreleased, so it has to be added to a scene to stay alive.
    static Recorder* create(std::vector<std::string>* out) {
        Recorder* r = makeAutoreleased<Recorder>();
        r->_out = out;
        r->setTouchEnabled(true);
        r->setKeypadEnabled(true);
        return r;
    }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }
    void keyBackClicked() override { _out->push_back("back"); }

private:
    // Adds one entry for each touch: phase, id, x and y, as in "moved 0 220 784". The casts cut
    // off fractions, so expected values are whole numbers.
    void note(const char* what, const std::vector<Touch*>& touches) {
        for (Touch* t : touches)
            _out->push_back(std::string(what) + " " + std::to_string(t->getId()) + " " +
                            std::to_string(static_cast<int>(t->getLocation().x)) + " " +
                            std::to_string(static_cast<int>(t->getLocation().y)));
    }
    std::vector<std::string>* _out = nullptr;
};

// Stands in for the game's application and records trips to the background and back, in order.
class Shell : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

// Zeroing the event first leaves the unused fields defined. A device of 0 stands for an ordinary
// mouse, while SDL_TOUCH_MOUSEID marks the mouse events that SDL makes out of touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Unlike the mouse's pixels, a finger's position is a fraction of the window, from 0 to 1.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// A repeat other than 0 marks the presses the system generates while a key is held down.
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}
// The two numbers are the new width and height for a size change; the other window events here
// leave them at 0.
SDL_Event window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

// Drives DesktopInput with hand-made SDL events and no real window. feed() passes them to input,
// the next step() delivers the touches and keys to the Recorder in the scene, and the tests
// compare what it wrote to seen and what shell was told.
class DesktopInputTest : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Scene* scene = Scene::create();
        scene->addChild(Recorder::create(&seen));
        show(scene);
        // A half-size window: view pixels count double in the design space.
        input.setWindowSize(384, 512);
    }
    // Feeds the events, then runs the frame that dispatches them.
    void feed(const std::vector<SDL_Event>& events) {
        // The whole batch is handled before a single frame runs, so the tests also show that
        // events arriving within one frame keep their order.
        for (const SDL_Event& e : events) input.handle(e, &shell);
        step();
    }

    std::vector<std::string> seen;
    Shell shell;
    platform::DesktopInput input{Director::getInstance()};
};

TEST_F(DesktopInputTest, EventsBecomeTouchesAndBackKeys) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<std::string> want;
    };
    // Expected places are in the 768 by 1024 design space, whose y runs upwards. In the 384 by 512
    // window, a press at (100, 100) doubles to (200, 200) and lands at y 1024 - 200 = 824. The
    // finger at (0.5, 0.25) becomes x 384 and y 1024 - 256 = 768. Id 0 belongs to the mouse, so
    // SDL's fingers 40 and 41 become 1 and 2.
    const Case cases[] = {
        {"the mouse is one finger",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), mouseMotion(110, 120), mouseButton(SDL_MOUSEBUTTONUP, 110, 120)},
         {"began 0 200 824", "moved 0 220 784", "ended 0 220 784"}},
        {"moving without the button pressed is no touch", {mouseMotion(10, 10), mouseMotion(20, 20)}, {}},
        {"other buttons are no touch",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT)},
         {}},
        {"a second press while down is the same finger",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10),
          mouseButton(SDL_MOUSEBUTTONUP, 10, 10), mouseButton(SDL_MOUSEBUTTONUP, 10, 10)},
         {"began 0 20 1004", "ended 0 20 1004"}},
        {"fingers count from 1, touches' copies as mouse events are dropped",
         {finger(SDL_FINGERDOWN, 40, 0.5f, 0.25f),
          mouseButton(SDL_MOUSEBUTTONDOWN, 192, 128, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERDOWN, 41, 0.25f, 0.5f), finger(SDL_FINGERMOTION, 40, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 41, 0.25f, 0.5f), finger(SDL_FINGERUP, 40, 0.5f, 0.5f)},
         {"began 1 384 768", "began 2 192 512", "moved 1 384 512", "ended 2 192 512", "ended 1 384 512"}},
        {"Escape and Backspace are the back key, held keys do not repeat it",
         {key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_BACKSPACE), key(SDLK_a)},
         {"back", "back"}},
        {"losing the focus cancels a held finger",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 50, 60), window(SDL_WINDOWEVENT_FOCUS_LOST),
          mouseButton(SDL_MOUSEBUTTONUP, 50, 60)},
         {"began 0 100 904", "cancelled 0 100 904"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one input object, so each must end with no finger held, or the next
        // would start in the wrong state.
        seen.clear();
        feed(c.events);
        EXPECT_EQ(seen, c.want);
    }
    // One of the cases loses the focus, which cancels touches but is not a trip to the background.
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(DesktopInputTest, ResizingRestretchesTheDesignSpaceOverTheNewWindow) {
    // Only the width doubles, so the two axes now stretch differently.
    feed({window(SDL_WINDOWEVENT_SIZE_CHANGED, 768, 512)});
    EXPECT_TRUE(input.takeResized());
    // Taking the flag clears it, so one resize is reported once.
    EXPECT_FALSE(input.takeResized());
    EXPECT_EQ(Director::getInstance().getFrameSize(), Size(768, 512));
    // The design size stays as it was; only its mapping onto the window changes.
    EXPECT_EQ(Director::getInstance().getWinSize(), Size(768, 1024));
    // Across, a pixel is now one design unit; down, it is still two. So (384, 256) becomes y 1024
    // - 512 = 512, and the bottom right corner becomes (768, 0). The release carries its own
    // position, and no move is made up for the jump between them.
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 384, 256), mouseButton(SDL_MOUSEBUTTONUP, 768, 512)});
    EXPECT_EQ(seen, (std::vector<std::string>{"began 0 384 512", "ended 0 768 0"}));
}

TEST_F(DesktopInputTest, MinimisingIsTheBackgroundAndRestoringTheForeground) {
    // Minimising and hiding can both be reported for one action, so three events in a row must
    // give a single call. The finger held at that time is cancelled, as no release may ever come.
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 50, 60), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_HIDDEN),
          window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(input.inBackground());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"background"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"began 0 100 904", "cancelled 0 100 904"}));
    // Coming back is reported several ways too, and again only one call may follow.
    feed({window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_EXPOSED)});
    EXPECT_FALSE(input.inBackground());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"background", "foreground"}));
    // Restoring a window that was only maximised is no trip back.
    feed({window(SDL_WINDOWEVENT_MAXIMIZED), window(SDL_WINDOWEVENT_RESTORED)});
    // The restored event alone is not enough for a foreground call: the program must have been in
    // the background before.
    EXPECT_EQ(shell.calls.size(), 2u);
}

TEST_F(DesktopInputTest, ClosingTheWindowAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(input.quitRequested());
    // Handled directly, without a frame, because the request is readable as soon as the event has
    // been handled.
    input.handle(quit, &shell);
    EXPECT_TRUE(input.quitRequested());
}

}  // namespace

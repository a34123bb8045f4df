// The camera and the gallery played headless: the camera button stands in the make-over levels
// only, a screen without pixels cannot save (one log line, the sound, the settings untouched); the
// title's gallery button opens the saved photos, newest first, swiped through and deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "ChildPlay.h"
#include "front/Gallery.h"
#include "front/HelloWorld.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "levels/makeover/PhotoBooth.h"
#include "levels/spa/FaceSpa.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Drives the photo screens by touch against a pictures folder of its own. The tests find buttons
// by tag in the running scene, or through the Gallery's own members, and check each outcome three
// ways: on the screen, in the "photo" trace lines and in the files on disk. Photos are put in
// place before a gallery is shown, since the tests expect its list to match them from the start.
class PhotoGalleryEndToEnd : public testkit::ChildPlay {
protected:
    void SetUp() override {
        // The base SetUp comes first because the path is built from _tmpDir. The final 1 replaces
        // a value the environment already has, so a developer's own pictures folder is not the one
        // named here.
        ChildPlay::SetUp();
        ::setenv("XDG_PICTURES_DIR", (_tmpDir + "/pictures").c_str(), 1);
    }
    // The environment belongs to the whole process, so the variable is removed before the next
    // test runs.
    void TearDown() override {
        ::unsetenv("XDG_PICTURES_DIR");
        ChildPlay::TearDown();
    }
    // The scene's first child, which is the screen itself; the scene must have at least one child.
    Node* top() { return running()->getChildren().front(); }
    // Searches depth first, the node itself before its children, and returns the first match. Null
    // means no such node, which the tests use to show that a button is absent.
    Node* findTag(Node* n, int tag) {
        if (n->getTag() == tag) return n;
        for (Node* c : n->getChildren())
            if (Node* f = findTag(c, tag)) return f;
        return nullptr;
    }
    Gallery* openGallery() {
        show(Gallery::scene());
        return dynamic_cast<Gallery*>(top());
    }
    // The X, then the tick once it has come: what a child who means it does.
    void deleteShown(Gallery* gallery) {
        tapNode(gallery->Delete_Button);
        // The tick must have arrived before it is tapped: a tap that comes too early keeps the
        // photo.
        advance(1.0);
        tapNode(gallery->Confirm_Button);
    }
    // Two photos as the camera leaves them.
    std::vector<std::string> savedPhotos() {
        // Returns the paths oldest first, so photos[1] is the newest. Each test calls this once,
        // as copy_file fails when the target already exists.
        fs::path dir = PhotoBooth::Folder();
        fs::create_directories(dir);
        std::vector<std::string> paths;
        const std::pair<const char*, const char*> files[] = {{"Sorvane_001.png", "guide_camera.png"},
                                                             {"Sorvane_002.png", "guide_delete.png"}};
        for (const auto& [name, picture] : files) {
            paths.push_back((dir / name).string());
            fs::copy_file(testkit::sourceDir() + "/Resources/" + picture, paths.back());
        }
        return paths;
    }
};

TEST_F(PhotoGalleryEndToEnd, TheCameraStandsInTheMakeOverLevelsOnly) {
    struct Case {
        Scene* (*scene)();
        bool camera;
    } cases[] = {{&MakeUp::scene, true}, {&DressUp::scene, true}, {&FaceSpa::scene, false}};
    for (const Case& c : cases) {
        show(c.scene());
        EXPECT_EQ(findTag(top(), PhotoBooth::kCameraTag) != nullptr, c.camera);
    }
    // The setting is switched off before the scene is built, and even a level that normally has
    // the camera then comes without it.
    settings().setBoolForKey(PhotoBooth::kSettingKey, false);
    show(DressUp::scene());
    EXPECT_EQ(findTag(top(), PhotoBooth::kCameraTag), nullptr);
}

TEST_F(PhotoGalleryEndToEnd, AScreenWithoutPixelsCannotSaveAndSaysSoOnce) {
    // Writes pending settings out first, so that a difference found at the end can only come from
    // the attempt to save.
    settings().flush();
    std::ifstream in(settingsPath());
    std::string before((std::istreambuf_iterator<char>(in)), {});
    show(DressUp::scene());
    advance(1.0);
    // Drops what building the level logged and played, so the counts below belong to the one tap.
    clearCaptured();
    tapNode(findTag(top(), PhotoBooth::kCameraTag));
    advance(0.5);
    EXPECT_EQ(trace("photo"), std::vector<std::string>{"could not save: this screen keeps no pixels"});
    EXPECT_EQ(countLogged("photo: could not save: this screen keeps no pixels"), 1u);
    EXPECT_EQ(audio().countCalls("playEffect " + std::string(PhotoBooth::kCouldNotSave)), 1u);
    EXPECT_EQ(audio().countCalls("playEffect " + std::string(PhotoBooth::kShutter)), 1u);
    EXPECT_TRUE(PhotoBooth::Photos().empty());
    std::ifstream again(settingsPath());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
}

TEST_F(PhotoGalleryEndToEnd, TheTitlesGalleryShowsThePhotosNewestFirstSwipesAndDeletes) {
    std::vector<std::string> photos = savedPhotos();
    show(HelloWorld::scene());
    advance(2.0);
    tapNode(findTag(top(), Gallery::kButtonTag));
    step();
    auto* gallery = dynamic_cast<Gallery*>(top());
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->Photos, photos);
    // Shown is an index into Photos, which runs oldest first: with two photos the newest is 1, and
    // a swipe to the right leads to 0.
    EXPECT_EQ(gallery->Shown, 1);

    drag({{200, 500}, {400, 500}});  // a finger to the right: the one before
    EXPECT_EQ(gallery->Shown, 0);
    drag({{200, 500}, {210, 500}});  // too short to turn
    EXPECT_EQ(gallery->Shown, 0);
    deleteShown(gallery);
    EXPECT_FALSE(fs::exists(photos[0]));
    EXPECT_EQ(gallery->Photos, std::vector<std::string>{photos[1]});
    // The remaining photo moves down from index 1 to 0, so Shown stays 0 but now means photos[1].
    // Deleting that one too leaves nothing to index, hence -1.
    EXPECT_EQ(gallery->Shown, 0);
    EXPECT_EQ(PhotoBooth::Photos(), std::vector<std::string>{photos[1]});
    deleteShown(gallery);
    EXPECT_EQ(gallery->Shown, -1);
    EXPECT_TRUE(gallery->Empty->isVisible());
    EXPECT_TRUE(PhotoBooth::Photos().empty());
    std::vector<std::string> lines = trace("photo");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "deleted " + photos[0]), 1);

    back();
    step();
    EXPECT_NE(dynamic_cast<HelloWorld*>(top()), nullptr);
}

TEST_F(PhotoGalleryEndToEnd, TheXOnlyTurnsThePhotoAsideAndOnlyTheTickDeletesItAnythingElseKeepsIt) {
    std::vector<std::string> photos = savedPhotos();
    Gallery* gallery = openGallery();
    struct Case {
        const char* what;
        std::function<void()> act;
    } keeps[] = {
        {"a tap on the photo", [&] { tap(384, 560); }},
        {"a tap beside the buttons", [&] { tap(40, 40); }},
        {"the X again", [&] { tapNode(gallery->Delete_Button); }},
        {"the back key", [&] { back(); }},
        {"a swipe", [&] { drag({{200, 500}, {400, 500}}); }},
        {"a tap on the tick before it has come", [&] { tapNode(gallery->Confirm_Button); }},
    };
    for (const Case& c : keeps) {
        SCOPED_TRACE(c.what);
        show(Gallery::scene());
        // The actions above capture the gallery variable by reference, so assigning it here points
        // them at this round's screen instead of the one just replaced.
        gallery = dynamic_cast<Gallery*>(top());
        clearCaptured();
        tapNode(gallery->Delete_Button);
        // Three frames are enough for the tick to be visible, but not for it to accept a tap.
        step(3);
        EXPECT_TRUE(gallery->Confirm_Button->isVisible());
        EXPECT_LT(gallery->Frame->getRotation(), 0.0f) << "the photo turns aside at once";
        // The case is recognised by its text: reword that entry and its early tap would come after
        // the full second, when the tick deletes.
        if (std::string(c.what).find("before it has come") == std::string::npos) advance(1.0);
        c.act();
        advance(1.0);
        EXPECT_TRUE(fs::exists(photos[1]));
        EXPECT_EQ(PhotoBooth::Photos(), photos);
        EXPECT_FALSE(gallery->Confirm_Button->isVisible());
        EXPECT_EQ(gallery->Frame->getRotation(), 0.0f);
        EXPECT_EQ(top(), gallery) << "still in the gallery";
        std::vector<std::string> lines = trace("photo");
        // Stops here if lines are missing, before the indexing below. More than two are allowed,
        // as an action may log something further.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "asks before deleting " + photos[1]);
        EXPECT_EQ(lines[1], "kept " + photos[1]);
    }
    // The tick stands well away from the X, so the X tapped twice never lands on it.
    Rect x = gallery->Delete_Button->boundingBox(), tick = gallery->Confirm_Button->boundingBox();
    EXPECT_FALSE(x.intersectsRect(tick));
    // Measured between centres: if the X were 100 wide, the tick would have to stand more than 150
    // to the side.
    EXPECT_GT(std::abs(tick.midX() - x.midX()), x.size.width * 1.5f);

    clearCaptured();
    deleteShown(gallery);
    EXPECT_FALSE(fs::exists(photos[1]));
    // The trace counts photos from 1 where Shown counts from 0. The whole list is compared, so the
    // question, the deletion and the move to the older photo must come in this order with nothing
    // between them.
    EXPECT_EQ(trace("photo"), (std::vector<std::string>{"asks before deleting " + photos[1], "deleted " + photos[1],
                                                       "shows 1 of 1 " + photos[0]}));
    EXPECT_FALSE(gallery->Confirm_Button->isVisible());
}

TEST_F(PhotoGalleryEndToEnd, WithPhotosOffTheTitleHasNoGalleryButton) {
    settings().setBoolForKey(PhotoBooth::kSettingKey, false);
    show(HelloWorld::scene());
    EXPECT_EQ(findTag(top(), Gallery::kButtonTag), nullptr);
}

}  // namespace

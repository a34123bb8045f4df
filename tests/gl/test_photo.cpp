// The princess's photo with the real renderer: a valid PNG of what the screen shows of her (the
// room and the princess in her chosen clothes, not the panels), and an unwritable folder handled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GlKit.h"
#include "front/Gallery.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/PhotoBooth.h"
#include "shared/GameState.h"
#include "stb_image.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kScreenW = 192, kScreenH = 256;  // the design at a quarter, in the shared 256 x 256 window
constexpr float kQuarter = 4;

class GlPhoto : public gltest::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        useResources(testkit::sourceDir() + "/Resources");
        layout(Size(768, 1024), kScreenW, kScreenH);
        ::setenv("XDG_PICTURES_DIR", (_tmpDir + "/pictures").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_PICTURES_DIR");
        GlFixture::TearDown();
    }
    DressUp* dressUp() {
        render(DressUp::scene());
        auto* level = dynamic_cast<DressUp*>(running()->getChildren().front());
        advance(1.0);
        frame();
        return level;
    }
    void pressCamera(LevelChrome* level) {
        Node* camera = level->getChildByTag(PhotoBooth::kCameraTag);
        for (Node* n : level->getChildren())
            if (!camera) camera = n->getChildByTag(PhotoBooth::kCameraTag);
        ASSERT_NE(camera, nullptr);
        Size s = camera->getContentSize();
        Vec2 p = camera->convertToWorldSpace({s.width / 2, s.height / 2});
        tap(p.x, p.y);
    }
    std::string settingsFile() {
        std::ifstream in(settingsPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(GlPhoto, APhotoAtTheEndOfTheDressUpIsAPngOfThePrincessInHerChosenClothesAsOnScreen) {
    levelcompleted = 3;
    Dress_var = 2, Hair_var = 3, Shoes_var = 2;
    settings().flush();
    std::string before = settingsFile();
    DressUp* level = dressUp();
    pressCamera(level);
    step();

    std::vector<std::string> photos = PhotoBooth::Photos();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(fs::path(photos[0]).filename(), "Sorvane_001.png");
    EXPECT_EQ(trace("photo"), std::vector<std::string>{"saved " + photos[0]});
    EXPECT_EQ(audio().countCalls("playEffect " + std::string(PhotoBooth::kShutter)), 1u);
    EXPECT_EQ(settingsFile(), before);  // the progress file is left alone

    int w = 0, h = 0, n = 0;
    unsigned char* png = stbi_load(photos[0].c_str(), &w, &h, &n, 4);
    ASSERT_NE(png, nullptr) << "not a PNG";
    EXPECT_EQ(w, 768);
    EXPECT_EQ(h, 1024);
    auto photoAt = [&](Vec2 d) {
        const unsigned char* p = png + (static_cast<size_t>(1024 - 1 - static_cast<int>(d.y)) * 768 + static_cast<size_t>(d.x)) * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    auto screenAt = [&](Vec2 d) { return at(static_cast<int>(d.x / kQuarter), static_cast<int>(d.y / kQuarter)); };
    // Where the screen shows her (the window point of the dress, the face, the hair), the photo does too.
    for (const Node* part : {static_cast<const Node*>(pCharacter_Dress), static_cast<const Node*>(pCharacter_Face),
                             static_cast<const Node*>(pCharacter_Hair)}) {
        Size s = part->getContentSize();
        Vec2 d = part->convertToWorldSpace({s.width / 2, s.height / 2});
        Color4B shot = photoAt(d);
        EXPECT_TRUE(gltest::near(screenAt(d), {shot.r, shot.g, shot.b}, 24)) << d.x << "," << d.y;
    }
    // Not the panels: where the hair button stands on screen the photo shows the room.
    Vec2 button = level->Category_Button[1]->convertToWorldSpace(
        {level->Category_Button[1]->getContentSize().width / 2, level->Category_Button[1]->getContentSize().height / 2});
    Color4B shot = photoAt(button);
    EXPECT_FALSE(gltest::near(screenAt(button), {shot.r, shot.g, shot.b}, 24));
    stbi_image_free(png);

    // The flash covers the screen for a moment, then is gone.
    frame();
    EXPECT_TRUE(gltest::near(at(10, 128), {255, 255, 255}, 40));
    advance(0.5);
    frame();
    EXPECT_FALSE(gltest::near(at(10, 128), {255, 255, 255}, 10));

    // The gallery lists it and deletes it.
    render(Gallery::scene());
    auto* gallery = dynamic_cast<Gallery*>(running()->getChildren().front());
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->Photos, photos);
    ASSERT_NE(gallery->Photo, nullptr);
    EXPECT_EQ(gallery->Photo->getContentSize().width, 768);
    gallery->Ask_To_Delete();
    EXPECT_TRUE(fs::exists(photos[0]));
    gallery->Delete_Shown();
    EXPECT_FALSE(fs::exists(photos[0]));
    EXPECT_EQ(gallery->Shown, -1);
}

TEST_F(GlPhoto, AnUnwritableFolderIsOneLogLineAndASoundNeverACrash) {
    // A file where the folder would be: no one, not even root, can make a folder in it.
    std::ofstream(_tmpDir + "/pictures") << "not a folder";
    DressUp* level = dressUp();
    clearCaptured();
    pressCamera(level);
    step();
    EXPECT_TRUE(PhotoBooth::Photos().empty());
    size_t lines = 0;
    for (const std::string& l : logLines()) lines += l.rfind("photo: could not save: ", 0) == 0;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(audio().countCalls("playEffect " + std::string(PhotoBooth::kCouldNotSave)), 1u);
    EXPECT_EQ(running()->getChildren().front(), level);  // the game goes on
}

}  // namespace

// Pictures on shared texture pages: they keep their own edges under filtering, and a picture
// whose page was given to another scene comes back when it is drawn again, and one an earlier
// scene left on another page joins the new scene's page.
#include "GlKit.h"
#include "GlWindow.h"

using namespace engine;
using gltest::near;
using gltest::Rgb;

namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
constexpr Rgb kRedRgb{255, 0, 0}, kGreenRgb{0, 255, 0}, kBlue{0, 0, 255};

class GlPages : public gltest::GlFixture {};

TEST_F(GlPages, APictureBlownUpShowsNoneOfItsNeighbourOnThePage) {
    solid("red.png", 8, 8, kRed);
    solid("green.png", 8, 8, kGreen);
    Scene* scene = Scene::create();
    scene->addChild(background(kBlue));
    // Drawn one after the other, so they sit side by side on one page.
    Sprite* red = Sprite::create("red.png");
    red->setPosition(40, 64);
    red->setScale(8);
    Sprite* green = Sprite::create("green.png");
    green->setPosition(100, 64);
    scene->addChild(red);
    scene->addChild(green);
    render(scene);
    ASSERT_EQ(red->getTexture()->backendId, green->getTexture()->backendId);
    EXPECT_EQ(gl().lastFrame().drawCalls, 1u);
    // The red square covers x 8..72: its last columns and rows are as red as its middle.
    for (int x : {9, 40, 70}) EXPECT_TRUE(near(at(x, 64), kRedRgb)) << "x " << x;
    for (int y : {33, 94}) EXPECT_TRUE(near(at(40, y), kRedRgb)) << "y " << y;
    EXPECT_TRUE(near(at(100, 64), kGreenRgb));
}

TEST_F(GlPages, APictureWhosePageWentToAnotherSceneIsUploadedAgainWhenDrawn) {
    // One small page, so each scene needs the page the other one had.
    GlRenderer small;
    small.setPageLayout(64, 1);
    std::string error;
    ASSERT_TRUE(small.init(platform::glProc, error)) << error;
    small.setViewport(kSize, kSize);
    Director& d = Director::getInstance();
    d.setRenderer(&small);
    solid("red.png", 40, 40, kRed);
    solid("green.png", 40, 40, kGreen);
    const char* shows[] = {"red.png", "green.png", "red.png"};
    const Rgb want[] = {kRedRgb, kGreenRgb, kRedRgb};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(shows[i]);
        Scene* scene = Scene::create();
        scene->addChild(background(kBlue));
        Sprite* s = Sprite::create(shows[i]);
        s->setPosition(64, 64);
        scene->addChild(s);
        show(scene);
        step();
        int w = 0, h = 0;
        std::vector<uint8_t> px = small.readScreen(w, h);
        const uint8_t* centre = &px[(static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4];
        EXPECT_TRUE(near(Color4B{centre[0], centre[1], centre[2], 255}, want[i]));
        const uint8_t* corner = &px[(4 * static_cast<size_t>(w) + 4) * 4];
        EXPECT_TRUE(near(Color4B{corner[0], corner[1], corner[2], 255}, kBlue));
    }
    d.reset();
    TextureCache::instance().removeAll();
    d.setRenderer(&gl());
}

TEST_F(GlPages, APictureAnEarlierSceneLeftOnAnotherPageMovesToTheNewScenesPage) {
    GlRenderer small;
    small.setPageLayout(64, 2);
    std::string error;
    ASSERT_TRUE(small.init(platform::glProc, error)) << error;
    small.setViewport(kSize, kSize);
    Director& d = Director::getInstance();
    d.setRenderer(&small);
    // Green does not fit beside red on the first page, but red fits beside green on the second.
    solid("red.png", 16, 16, kRed);
    solid("green.png", 44, 58, kGreen);
    auto sprite = [](const char* file, float x) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, 64);
        return s;
    };
    Scene* first = Scene::create();
    first->addChild(sprite("red.png", 30));
    show(first);
    step();
    Scene* second = Scene::create();
    Sprite* red = sprite("red.png", 30);
    Sprite* green = sprite("green.png", 90);
    second->addChild(red);
    second->addChild(green);
    show(second);
    step();
    step();
    EXPECT_EQ(red->getTexture()->backendId, green->getTexture()->backendId);
    EXPECT_EQ(small.lastFrame().drawCalls, 1u);
    int w = 0, h = 0;
    std::vector<uint8_t> px = small.readScreen(w, h);
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        return Color4B{p[0], p[1], p[2], 255};
    };
    for (int x : {23, 30, 37}) EXPECT_TRUE(near(pixel(x, 64), kRedRgb)) << "x " << x;
    for (int x : {70, 90, 110}) EXPECT_TRUE(near(pixel(x, 64), kGreenRgb)) << "x " << x;
    d.reset();
    TextureCache::instance().removeAll();
    d.setRenderer(&gl());
}

}  // namespace

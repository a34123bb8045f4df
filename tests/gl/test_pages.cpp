// Pictures on shared texture pages: they keep their own edges under filtering, a picture whose
// page was given up comes back when it is drawn again, one an earlier scene left on
// another page joins the new scene's page (or, a small one on a large page, is decoded again
// so the page goes first), and a scene whose page is full when it draws a new picture goes
// onto a page of its own.
#include <initializer_list>

#include "GlKit.h"
#include "GlWindow.h"

using namespace engine;
using gltest::near;
using gltest::Rgb;

namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlueish{0, 0, 255, 255};
constexpr Rgb kRedRgb{255, 0, 0}, kGreenRgb{0, 255, 0}, kBlue{0, 0, 255};

class GlPages : public gltest::GlFixture {
protected:
    // Draws with a renderer of its own with small pages, so a few pictures fill them.
    GlRenderer& smallPages(int size) {
        _small.setLargestPage(size);
        std::string error;
        EXPECT_TRUE(_small.init(platform::glProc, error)) << error;
        _small.setViewport(kSize, kSize);
        Director::getInstance().setRenderer(&_small);
        return _small;
    }
    void TearDown() override {
        Director::getInstance().reset();
        TextureCache::instance().removeAll();
        Director::getInstance().setRenderer(&gl());
        GlFixture::TearDown();
    }
    // A pixel of the small renderer's last frame, from the bottom left.
    Color4B pixel(int x, int y) {
        int w = 0, h = 0;
        std::vector<uint8_t> px = _small.readScreen(w, h);
        const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        return Color4B{p[0], p[1], p[2], 255};
    }
    static Sprite* sprite(const char* file, float x) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, 64);
        return s;
    }
    // A scene of these sprites, started and drawn twice.
    Scene* play(std::initializer_list<Sprite*> sprites) {
        Scene* scene = Scene::create();
        for (Sprite* s : sprites) scene->addChild(s);
        show(scene);
        step();
        return scene;
    }

private:
    GlRenderer _small;
};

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
    ASSERT_EQ(gl().glTextureOf(red->getTexture()), gl().glTextureOf(green->getTexture()));
    EXPECT_EQ(gl().lastFrame().drawCalls, 1u);
    // The red square covers x 8..72: its last columns and rows are as red as its middle.
    for (int x : {9, 40, 70}) EXPECT_TRUE(near(at(x, 64), kRedRgb)) << "x " << x;
    for (int y : {33, 94}) EXPECT_TRUE(near(at(40, y), kRedRgb)) << "y " << y;
    EXPECT_TRUE(near(at(100, 64), kGreenRgb));
}

TEST_F(GlPages, APictureWhosePageWasGivenUpIsUploadedAgainWhenDrawn) {
    // Small pages, so each scene needs a page of its own and the other's goes.
    smallPages(64);
    solid("red.png", 40, 40, kRed);
    solid("green.png", 40, 40, kGreen);
    const char* shows[] = {"red.png", "green.png", "red.png"};
    const Rgb want[] = {kRedRgb, kGreenRgb, kRedRgb};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(shows[i]);
        Scene* scene = Scene::create();
        scene->addChild(background(kBlue));
        scene->addChild(sprite(shows[i], 64));
        show(scene);
        step();
        EXPECT_TRUE(near(pixel(64, 64), want[i]));
        EXPECT_TRUE(near(pixel(4, 4), kBlue));
    }
}

TEST_F(GlPages, APictureAnEarlierSceneLeftOnAnotherPageMovesToTheNewScenesPage) {
    GlRenderer& small = smallPages(64);
    // The first scene's filler and red leave no room for green on the first page, but red fits
    // beside green on the second.
    solid("filler.png", 58, 40, kBlueish);
    solid("red.png", 16, 16, kRed);
    solid("green.png", 40, 40, kGreen);
    play({sprite("filler.png", 64), sprite("red.png", 30)});
    Sprite* red = sprite("red.png", 30);
    Sprite* green = sprite("green.png", 90);
    play({red, green});
    step();
    EXPECT_EQ(small.glTextureOf(red->getTexture()), small.glTextureOf(green->getTexture()));
    EXPECT_EQ(small.lastFrame().drawCalls, 1u);
    for (int x : {23, 30, 37}) EXPECT_TRUE(near(pixel(x, 64), kRedRgb)) << "x " << x;
    for (int x : {72, 90, 108}) EXPECT_TRUE(near(pixel(x, 64), kGreenRgb)) << "x " << x;
}

TEST_F(GlPages, ASceneShowingOneSmallPictureOfTheLastScenesPageDoesNotHoldThatPageBesideItsOwn) {
    GlRenderer& small = smallPages(128);
    solid("big.png", 100, 100, kBlueish);
    solid("dot.png", 12, 12, kRed);
    solid("other.png", 100, 100, kGreen);
    play({sprite("big.png", 64), sprite("dot.png", 120)});
    const size_t onePage = small.textureBytes();
    Sprite* dot = sprite("dot.png", 120);
    Sprite* other = sprite("other.png", 60);
    Scene* second = Scene::create();
    second->addChild(other);
    second->addChild(dot);
    show(second);
    EXPECT_EQ(small.lastFrame().textureBytes, onePage) << "the first page went before the second was made";
    EXPECT_EQ(small.glTextureOf(dot->getTexture()), small.glTextureOf(other->getTexture()));
    for (int x : {115, 120, 125}) EXPECT_TRUE(near(pixel(x, 64), kRedRgb)) << "x " << x;
    EXPECT_TRUE(near(pixel(60, 64), kGreenRgb));
}

TEST_F(GlPages, AScenesPageFullWhenANewPictureComesMovesTheSceneOntoAPageOfItsOwn) {
    GlRenderer& small = smallPages(64);
    // An earlier scene fills most of the first page; the second scene keeps that picture (hidden),
    // so it keeps the page, and its two pictures still fit below it, but a third made later does not.
    solid("old.png", 60, 30, kBlueish);
    solid("red.png", 16, 16, kRed);
    solid("green.png", 12, 12, kGreen);
    solid("late.png", 30, 30, kGreen);
    Sprite* old = sprite("old.png", 64);
    Texture* oldPicture = old->getTexture();  // the cache keeps it
    play({old});
    Sprite* oldAgain = sprite("old.png", 64);
    oldAgain->setVisible(false);
    Sprite* red = sprite("red.png", 20);
    Sprite* green = sprite("green.png", 50);
    Scene* second = play({oldAgain, red, green});
    ASSERT_EQ(small.glTextureOf(red->getTexture()), small.glTextureOf(oldPicture))
        << "the second scene joined the first page";
    // Green is off screen for a while: it is not taken along at once, but follows when drawn again.
    green->setVisible(false);
    step(3);
    Sprite* late = sprite("late.png", 100);
    second->addChild(late);
    step();
    EXPECT_EQ(small.glTextureOf(red->getTexture()), small.glTextureOf(late->getTexture()));
    EXPECT_NE(small.glTextureOf(green->getTexture()), small.glTextureOf(late->getTexture()));
    green->setVisible(true);
    step();
    step();
    EXPECT_EQ(small.glTextureOf(green->getTexture()), small.glTextureOf(late->getTexture()));
    EXPECT_EQ(small.lastFrame().drawCalls, 1u);
    for (int x : {13, 20, 27}) EXPECT_TRUE(near(pixel(x, 64), kRedRgb)) << "x " << x;
    for (int x : {45, 50, 55, 87, 100, 113}) EXPECT_TRUE(near(pixel(x, 64), kGreenRgb)) << "x " << x;
    EXPECT_TRUE(near(pixel(75, 64), {0, 0, 0})) << "between the pictures";
}

}  // namespace

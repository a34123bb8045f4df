// The GL renderer's pixels: transforms, colour, render textures, particles, clipping, batching
// and bad input, each read back from the screen and compared with tolerances.
#include <filesystem>
#include <fstream>

#include "GlKit.h"
#include "GlWindow.h"

using namespace engine;
using gltest::near;
using gltest::Rgb;

namespace {

// Tests write small pictures with solid or picture, build a scene from them, draw it with render
// and sample single pixels with at, which near compares with a colour worked out by hand. Pixel y
// counts upwards from the bottom of the screen, as node positions do, while picture rows count
// from the top. A picture has to be written before the sprite that names it is created, and layout
// comes before the scene it applies to. Where something must last or must not repeat, frame draws
// the same scene again and the log lines or draw counts are checked as well.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Rgb kBlack{0, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kRedRgb{255, 0, 0}, kWhiteRgb{255, 255, 255};

struct Point {
    int x, y;
};

class GlRender : public gltest::GlFixture {
protected:
    // 40 x 20: the top half red, the bottom half blue, so a turn shows which way it went.
    void halves() {
        // Row 0 is the top of the picture, so rows 0 to 9 are red and an unturned sprite shows red
        // at the higher screen y.
        picture("halves.png", 40, 20, [](int, int y) { return y < 10 ? kRed : Color4B{0, 0, 255, 255}; });
    }
    static Sprite* spriteAt(const char* name, float x, float y) {
        Sprite* s = Sprite::create(name);
        s->setPosition(x, y);
        return s;
    }
};

// --- transforms ---

struct TurnCase {
    float rotation;
    Point red, blue;
    // These points must stay black, and they are what tells the two orders apart. Stretching first
    // gives an 80 x 10 bar, which a quarter turn stands up over x 59 to 69 and y 24 to 104, so
    // (64, 80) and (64, 48) would be lit. In the right order the picture ends at y 54 and 74.
    std::vector<Point> empty;
};

TEST_F(GlRender, RotatedChildOfStretchedParentTurnsBeforeTheStretch) {
    // The parent stretches 2 x 0.5; the 40 x 20 child turns inside it. Turned a quarter, the child
    // stands 20 x 40 in the parent and comes out 40 x 20 on screen around (64, 64); stretching
    // first and turning after would make a tall 10 x 80 strip instead.
    const TurnCase cases[] = {
        {90, {76, 64}, {52, 64}, {{64, 80}, {64, 48}, {40, 64}, {88, 64}}},
        {-90, {52, 64}, {76, 64}, {{64, 80}, {64, 48}, {40, 64}, {88, 64}}},
        {0, {30, 67}, {30, 61}, {{64, 74}, {64, 54}, {20, 64}, {108, 64}}},
    };
    halves();
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.rotation);
        Scene* scene = Scene::create();
        Node* parent = Node::create();
        parent->setPosition(64, 64);
        parent->setScale(2, 0.5f);
        Sprite* child = Sprite::create("halves.png");
        // A positive angle turns clockwise: at 90 the red top half points right, so it is looked
        // for at x 76 and the blue half at x 52.
        child->setRotation(c.rotation);
        parent->addChild(child);
        scene->addChild(parent);
        render(scene);
        EXPECT_TRUE(near(at(c.red.x, c.red.y), kRedRgb));
        EXPECT_TRUE(near(at(c.blue.x, c.blue.y), kBlue));
        for (Point p : c.empty) EXPECT_TRUE(near(at(p.x, p.y), kBlack)) << p.x << "," << p.y;
    }
}

TEST_F(GlRender, DesignSpaceIsStretchedOverTheWholeScreenAxisByAxis) {
    // A 32 x 64 white box at the origin of a 64 x 128 design space covers half of each axis,
    // whatever the screen's shape.
    struct Case {
        // The real screen in pixels. The three shapes scale the axes by 2 and 1, 1 and 2, and
        // 3.125 and 0.78, so a single scale shared by both axes would fail in each of them.
        int w, h;
    };
    solid("box.png", 32, 64, kWhite);
    for (Case c : {Case{128, 128}, Case{64, 256}, Case{200, 100}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        layout(Size(64, 128), c.w, c.h);
        Scene* scene = Scene::create();
        Sprite* box = Sprite::create("box.png");
        // With its corner as anchor the box fills design x 0 to 32 and y 0 to 64. Centred on the
        // origin, three quarters of it would fall off the screen.
        box->setAnchorPoint(Vec2(0, 0));
        scene->addChild(box);
        render(scene);
        // The box's far corner in pixels: on 200 x 100 it is (100, 50), so (97, 47) must be white
        // while (103, 47) and (97, 53) are black. The 3 pixels either way keep the samples off the
        // edge itself, where rounding or filtering could decide the colour.
        int hx = c.w / 2, hy = c.h / 2;
        EXPECT_TRUE(near(at(hx - 3, hy - 3), kWhiteRgb));
        EXPECT_TRUE(near(at(0, 0), kWhiteRgb));
        EXPECT_TRUE(near(at(hx + 3, hy - 3), kBlack));
        EXPECT_TRUE(near(at(hx - 3, hy + 3), kBlack));
    }
}

// --- colour ---

TEST_F(GlRender, OpacityAndTintMixOverWhatIsBelow) {
    struct Case {
        bool layer;  // a colour layer rather than a sprite
        Color3B tint;
        uint8_t opacity;
        Rgb below, want;
    };
    // Each wanted colour is tint * a + below * (1 - a), with a = opacity / 255. Red at 128 over
    // blue gives 255 * 128 / 255 = 128 red and leaves 255 * 127 / 255 = 127 blue. The pictures and
    // layers are tinted from white or given their colour outright, so the tint is the whole
    // colour.
    const Case cases[] = {
        {false, {255, 255, 255}, 255, kBlue, kWhiteRgb},   {false, {255, 0, 0}, 128, kBlue, {128, 0, 127}},
        {false, {0, 255, 0}, 64, kBlack, {0, 64, 0}},      {false, {255, 128, 0}, 255, kBlue, {255, 128, 0}},
        {true, {255, 255, 255}, 64, kBlack, {64, 64, 64}}, {true, {0, 0, 255}, 191, {255, 0, 0}, {64, 0, 191}},
    };
    solid("white.png", 16, 16, kWhite);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer ? "layer" : "sprite") + " opacity " + std::to_string(c.opacity));
        Scene* scene = Scene::create();
        scene->addChild(background(c.below));
        // The cast gives both arms of the conditional a common type, since a LayerColor pointer
        // and a Sprite pointer don't convert to each other. The layer starts with an all-zero
        // colour, so what shows must come from setColor and setOpacity below.
        Node* top = c.layer ? static_cast<Node*>(LayerColor::create(Color4B{}, 32, 32)) : Sprite::create("white.png");
        top->setPosition(c.layer ? Vec2(56, 56) : Vec2(64, 64));
        top->setColor(c.tint);
        top->setOpacity(c.opacity);
        scene->addChild(top);
        render(scene);
        EXPECT_TRUE(near(at(64, 64), c.want));
        // A point well away from the sprite or layer: blending must leave the rest of the
        // background as it was.
        EXPECT_TRUE(near(at(10, 10), c.below));
    }
}

TEST_F(GlRender, SoftEdgesFadeToWhatIsBelowOnScreenAndThroughARenderTexture) {
    // An opaque texel beside a transparent one, stretched 48 times. Whatever colour the
    // transparent texel carries, the filtered edge between them must only fade towards what is
    // below: no dark fringe around white on white, no light one around black on black.
    struct Case {
        const char* name;
        // The clear texel has alpha 0 but carries the opposite colour to the opaque one. Filtering
        // colour and alpha separately would let that hidden colour leak into the edge as a grey
        // fringe.
        Color4B opaque, clear;
        Rgb below;
    };
    const Case cases[] = {
        {"white beside clear black, on white", kWhite, {0, 0, 0, 0}, kWhiteRgb},
        {"black beside clear white, on black", {0, 0, 0, 255}, {255, 255, 255, 0}, kBlack},
    };
    for (const Case& c : cases) {
        picture("edge.png", 2, 1, [&](int x, int) { return x == 0 ? c.opaque : c.clear; });
        // Both cases write the same file name, so without this the second could be drawn with the
        // texture cached for the first.
        TextureCache::instance().removeAll();
        for (bool throughTarget : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (throughTarget ? ", through a render texture" : ", on screen"));
            Sprite* edge = Sprite::create("edge.png");
            edge->setPosition(64, 64);
            edge->setScale(48);
            Scene* scene = Scene::create();
            scene->addChild(background(c.below));
            if (throughTarget) {
                RenderTexture* rt = RenderTexture::create(kSize, kSize);
                rt->setPosition(64, 64);
                // The target starts fully transparent, so the soft edge is blended twice: into the
                // target here, then over the background when the target is shown. The edge's alpha
                // has to survive the first step for the second to come out without a fringe.
                rt->beginWithClear(0, 0, 0, 0);
                rt->drawNode(edge);
                rt->end();
                scene->addChild(rt);
            } else {
                scene->addChild(edge);
            }
            render(scene);
            // The stretched picture is 96 pixels wide, x 16 to 112, so the scan takes in both its
            // outer ends and the whole soft edge. ASSERT stops at the first bad pixel instead of
            // reporting a fringe dozens of times.
            for (int x = 10; x < 118; ++x) ASSERT_TRUE(near(at(x, 64), c.below, 3)) << "x " << x;
        }
    }
    // Over the other colour the same edge is a smooth half-way mix in the middle.
    picture("edge.png", 2, 1, [](int x, int) { return x == 0 ? kWhite : Color4B{0, 0, 0, 0}; });
    TextureCache::instance().removeAll();
    Scene* scene = Scene::create();
    Sprite* edge = Sprite::create("edge.png");
    edge->setPosition(64, 64);
    edge->setScale(48);
    scene->addChild(edge);
    render(scene);
    EXPECT_TRUE(near(at(30, 64), kWhiteRgb));
    // The texel centres lie at x 40 and 88, so 64 is half-way and white at half strength over
    // black is about 128. The ramp changes by 255 / 48, roughly 5 levels a pixel, and the
    // tolerance of 10 allows for about two pixels of shift. The samples at 30 and 100 lie beyond
    // the centres, where the colour is flat.
    EXPECT_TRUE(near(at(64, 64), {128, 128, 128}, 10));
    EXPECT_TRUE(near(at(100, 64), kBlack));
}

// --- render textures ---

TEST_F(GlRender, RenderTextureKeepsStampsUntilClearedAndShowsAsANode) {
    solid("dot.png", 8, 8, kRed);
    // The dot is never added to the scene, so this reference keeps it alive for the stamp made
    // after a frame has been drawn.
    RefPtr<Sprite> dot = Sprite::create("dot.png");
    Scene* scene = Scene::create();
    scene->addChild(background(kGreen));
    RenderTexture* rt = RenderTexture::create(kSize, kSize);
    rt->setPosition(64, 64);
    scene->addChild(rt);
    // One sprite makes all the stamps, so drawNode has to take its position and opacity at the
    // time of the call. If it were drawn later, all the stamps of a pass would land at the last
    // position.
    auto stamp = [&](float x, float y, uint8_t opacity) {
        dot->setPosition(x, y);
        dot->setOpacity(opacity);
        rt->drawNode(dot.get());
    };

    // Stamps land where they were put (top left stays top left), a half-transparent one mixes.
    rt->beginWithClear(0, 0, 0, 0);
    stamp(20, 100, 255);
    stamp(100, 20, 255);
    stamp(64, 64, 128);
    rt->end();
    render(scene);
    EXPECT_TRUE(near(at(20, 100), kRedRgb));
    EXPECT_TRUE(near(at(100, 20), kRedRgb));
    // Half-transparent red goes into a transparent target and then over green: 128 red plus 255 *
    // 127 / 255 = 127 green. If the stamp's colour were multiplied by its alpha a second time when
    // the target is shown, red would drop to about 64.
    EXPECT_TRUE(near(at(64, 64), {128, 128, 0}));
    EXPECT_TRUE(near(at(20, 20), kGreen));
    EXPECT_TRUE(near(at(100, 100), kGreen));

    // Beginning without a clear adds to what is there, frame after frame.
    rt->begin();
    stamp(20, 20, 255);
    rt->end();
    frame();
    EXPECT_TRUE(near(at(20, 20), kRedRgb));
    EXPECT_TRUE(near(at(20, 100), kRedRgb));
    // A frame with no stamping in between: the target's content must outlast the drawing of it.
    frame();
    EXPECT_TRUE(near(at(100, 20), kRedRgb));

    // Clearing to transparent wipes it; clearing to a colour fills it.
    rt->clear(0, 0, 0, 0);
    // The clear is made outside any begin and end pair, and it has to take effect by the next
    // frame.
    frame();
    for (Point p : {Point{20, 100}, Point{100, 20}, Point{64, 64}, Point{20, 20}})
        EXPECT_TRUE(near(at(p.x, p.y), kGreen));
    rt->clear(0, 0, 1, 1);
    frame();
    EXPECT_TRUE(near(at(20, 20), kBlue));
    EXPECT_TRUE(near(at(100, 100), kBlue));
}

TEST_F(GlRender, RenderTextureThatCannotBeMadeDrawsNothingAndSaysSoOnce) {
    solid("dot.png", 8, 8, kRed);
    RefPtr<Sprite> dot = Sprite::create("dot.png");
    Scene* scene = Scene::create();
    scene->addChild(background(kGreen));
    // 1 << 20 is 1048576 pixels wide, which the test counts on being more than the GPU will make.
    // The width and height appear again in the message looked for below.
    RenderTexture* huge = RenderTexture::create(1 << 20, 4);
    huge->setPosition(64, 64);
    scene->addChild(huge);
    // Three passes and two drawn frames each give the failure a chance to be reported, yet one
    // line is allowed. The clear colour is opaque red, so anything drawn from this target would
    // stand out against the green.
    for (int i = 0; i < 3; ++i) {
        huge->beginWithClear(1, 0, 0, 1);
        huge->drawNode(dot.get());
        huge->end();
    }
    render(scene);
    frame();
    EXPECT_TRUE(near(at(64, 64), kGreen));
    size_t told = 0;
    for (const std::string& line : logLines())
        if (line.rfind("gl: cannot make a 1048576x4 render texture", 0) == 0) ++told;
    EXPECT_EQ(told, 1u);
    // The total is checked too, so a GL error logged as a side effect of the failed target also
    // fails the test.
    EXPECT_EQ(logLines().size(), 1u);
}

// --- particles ---

TEST_F(GlRender, ParticlesDrawWithTheirFilesBlendFunctions) {
    // Six still particles on one spot, each a 16 x 16 square of (38, 20, 10).
    struct Case {
        int src, dst;
        float alpha;
        bool adds;  // each particle adds to what is below, rather than covering it
    };
    // 770/1 adds each particle to what is below, scaled by its alpha; 770/771 covers it. The
    // covering case uses alpha 1, so the result is the same however many particles lie on the
    // spot.
    const Case cases[] = {{770, 1, 1.0f, true}, {770, 1, 0.5f, true}, {770, 771, 1.0f, false}};
    solid("white8.png", 8, 8, kWhite);
    // Dark enough that the sum never reaches 255: six full red layers make 20 + 6 * 38 = 248. With
    // a brighter background the clamp would hide a wrong particle count.
    const Rgb below{20, 20, 20};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.src) + "/" + std::to_string(c.dst) + " alpha " + std::to_string(c.alpha));
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before ParticleSystem::create reads it. Start and finish values are equal, so a
        // particle keeps its size and colour whatever its age. The colours are fractions of 255:
        // 0.15 gives 38, 0.08 gives 20 and 0.04 gives 10.
        std::ofstream(_tmpDir + "/still.plist")
            << "<plist><dict>"
               "<key>maxParticles</key><integer>6</integer>"
               "<key>duration</key><real>-1</real>"
               "<key>particleLifespan</key><real>1</real>"
               "<key>startParticleSize</key><real>16</real><key>finishParticleSize</key><real>16</real>"
               "<key>startColorRed</key><real>0.15</real><key>startColorGreen</key><real>0.08</real>"
               "<key>startColorBlue</key><real>0.04</real><key>startColorAlpha</key><real>"
            << c.alpha
            << "</real>"
               "<key>finishColorRed</key><real>0.15</real><key>finishColorGreen</key><real>0.08</real>"
               "<key>finishColorBlue</key><real>0.04</real><key>finishColorAlpha</key><real>"
            << c.alpha << "</real><key>blendFuncSource</key><integer>" << c.src
            << "</integer><key>blendFuncDestination</key><integer>" << c.dst
            << "</integer><key>textureFileName</key><string>white8.png</string></dict></plist>";
        ParticleSystem::forgetFiles();  // the same file, rewritten for each case
        Scene* scene = Scene::create();
        scene->addChild(background(below));
        ParticleSystem* ps = ParticleSystem::create("still.plist");
        ASSERT_TRUE(ps->isLoaded());
        ps->setPosition(64, 64);
        scene->addChild(ps);
        render(scene);
        for (int i = 0; i < 75; ++i) frame();
        // The number alive depends on emission timing, so it is read here and used in the expected
        // colour. At least 4 are required, so that the stacking is really tested.
        int n = static_cast<int>(ps->getParticleCount());
        ASSERT_GE(n, 4);
        auto channel = [&](int base, int one) {
            // A particle's share is rounded before it is multiplied, as the screen stores whole
            // levels after each blend. At alpha 0.5 red adds 19, so six particles over 20 give 20
            // + 6 * 19 = 134.
            int mine = static_cast<int>(one * c.alpha + 0.5f);
            int v = c.adds ? base + n * mine : static_cast<int>(one * c.alpha + base * (1 - c.alpha) + 0.5f);
            return std::min(v, 255);
        };
        // The tolerance grows with n because each blend may round by a level.
        EXPECT_TRUE(near(at(64, 64), {channel(below.r, 38), channel(below.g, 20), channel(below.b, 10)}, 2 + n))
            << n << " particles";
        // The squares reach 8 pixels from the centre, so 26 above it the background must be
        // untouched.
        EXPECT_TRUE(near(at(64, 90), below));
    }
}

// --- clipping ---

TEST_F(GlRender, ScrollViewClipsItsContentToItsViewWhereverItScrolls) {
    solid("red.png", 128, 128, kRed);
    // viewAt, view and offset are in design units, while the sampled points are screen pixels. In
    // the stretched case the scale is 2, so a view at 16 of size 24 covers pixels 32 to 80: 36 and
    // 76 are inside, 28 and 84 outside.
    struct Case {
        const char* name;
        Size design;
        int screen;
        Vec2 viewAt;
        float view;
        Vec2 offset;
        std::vector<Point> inside, outside;  // screen pixels
    };
    const Case cases[] = {
        {"plain",
         {128, 128},
         128,
         {40, 40},
         48,
         {0, 0},
         {{44, 44}, {64, 64}, {84, 84}},
         {{36, 64}, {92, 64}, {64, 36}, {64, 92}}},
        {"scrolled", {128, 128}, 128, {40, 40}, 48, {0, -30}, {{44, 44}, {84, 84}}, {{36, 64}, {64, 92}, {64, 36}}},
        {"stretched screen", {64, 64}, 128, {16, 16}, 24, {0, 0}, {{36, 36}, {76, 76}}, {{28, 28}, {84, 84}, {28, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layout(c.design, c.screen, c.screen);
        Scene* scene = Scene::create();
        scene->addChild(background(kBlue));
        ScrollView* sv = ScrollView::create(Size(c.view, c.view));
        sv->setPosition(c.viewAt);
        Sprite* content = Sprite::create("red.png");
        content->setAnchorPoint(Vec2(0, 0));
        // Cancels the view's own position, so the unscrolled content starts at the screen's corner
        // and covers all of it. Blue outside the view can then come from the clip alone. Scrolled
        // by -30 the content still reaches y 98, so (64, 92) goes on testing the clip.
        content->setPosition(-c.viewAt.x, -c.viewAt.y);
        sv->getContainer()->addChild(content);
        sv->setContentOffset(c.offset);
        scene->addChild(sv);
        render(scene);
        for (Point p : c.inside) EXPECT_TRUE(near(at(p.x, p.y), kRedRgb)) << p.x << "," << p.y;
        for (Point p : c.outside) EXPECT_TRUE(near(at(p.x, p.y), kBlue)) << p.x << "," << p.y;
    }
}

TEST_F(GlRender, NestedClipsIntersectAndEndWithTheirView) {
    solid("red.png", 128, 128, kRed);
    Scene* scene = Scene::create();
    scene->addChild(background(kBlue));
    ScrollView* outer = ScrollView::create(Size(48, 48));  // screen 40..88
    outer->setPosition(40, 40);
    ScrollView* inner = ScrollView::create(Size(48, 48));  // screen 60..108
    inner->setPosition(20, 20);
    Sprite* content = Sprite::create("red.png");
    content->setAnchorPoint(Vec2(0, 0));
    // Inside both views the content's corner falls at 40 + 20 - 60 = 0, so it would cover the
    // whole screen without clips. What may show is the overlap of the two views, 60 to 88 on both
    // axes.
    content->setPosition(-60, -60);
    inner->getContainer()->addChild(content);
    outer->getContainer()->addChild(inner);
    scene->addChild(outer);
    // Drawn after the views: no clip left over.
    Sprite* after = Sprite::create("red.png");
    // 128 * 0.125 makes a 16 pixel square around (110, 20), outside both views, so a clip left on
    // would hide it.
    after->setScale(0.125f);
    after->setPosition(110, 20);
    scene->addChild(after);
    render(scene);
    EXPECT_TRUE(near(at(64, 64), kRedRgb));
    EXPECT_TRUE(near(at(86, 86), kRedRgb));
    // (50, 50) lies in the outer view alone and the other three in the inner view alone. If the
    // inner clip replaced the outer one instead of being cut down by it, those three would turn
    // red.
    for (Point p : {Point{50, 50}, Point{100, 70}, Point{70, 100}, Point{100, 100}})
        EXPECT_TRUE(near(at(p.x, p.y), kBlue)) << p.x << "," << p.y;
    EXPECT_TRUE(near(at(110, 20), kRedRgb));
}

// --- visibility and order ---

TEST_F(GlRender, VisibilityAndZOrderDecideWhatShows) {
    struct Case {
        const char* name;
        int greenZ;
        bool greenVisible, parentVisible, greenIsChild;
        Rgb want;
    };
    // Red is at z 0 and is added first. Equal z draws in the order added, and a child with
    // negative z is drawn before its parent. There is no background here, so the hidden parent
    // leaves the black of the cleared screen.
    const Case cases[] = {
        {"later sibling on top", 0, true, true, false, kGreen},
        {"lower z below", -1, true, true, false, kRedRgb},
        {"higher z above", 1, true, true, false, kGreen},
        {"hidden", 1, false, true, false, kRedRgb},
        {"hidden parent hides all", 1, true, false, false, kBlack},
        {"child behind its parent", -1, true, true, true, kRedRgb},
        {"child before its parent", 0, true, true, true, kGreen},
    };
    solid("r.png", 32, 32, kRed);
    solid("g.png", 32, 32, Color4B{0, 255, 0, 255});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene* scene = Scene::create();
        Node* holder = Node::create();
        holder->setVisible(c.parentVisible);
        scene->addChild(holder);
        Sprite* red = Sprite::create("r.png");
        red->setPosition(64, 64);
        holder->addChild(red, 0);
        Sprite* green = Sprite::create("g.png");
        green->setVisible(c.greenVisible);
        if (c.greenIsChild) {
            green->setPosition(16, 16);  // the parent's centre, in its own space
            red->addChild(green, c.greenZ);
        } else {
            green->setPosition(64, 64);
            holder->addChild(green, c.greenZ);
        }
        render(scene);
        EXPECT_TRUE(near(at(64, 64), c.want));
    }
}

// --- batching ---

// Pictures share a page and solid colour samples the page's white corner, so only a change of
// blend function splits a frame into more draw calls.
TEST_F(GlRender, QuadsSharingAPageAndBlendGoInOneDrawCallWhateverTheirOrder) {
    struct Case {
        const char* sprites;  // a, b: two pictures; A: picture a drawn additively; L: a colour layer
        unsigned drawCalls;
    };
    // A run ends where the blend function changes: aAaa splits into a, A and aa, hence 3. Changing
    // picture or going between layer and sprite keeps the run going, as in LaLb.
    const Case cases[] = {{"aaaa", 1}, {"abab", 1}, {"aabb", 1}, {"aAaa", 3}, {"Laaa", 1}, {"LLaa", 1}, {"LaLb", 1}};
    solid("a.png", 4, 4, kRed);
    solid("b.png", 4, 4, kWhite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprites);
        Scene* scene = Scene::create();
        float x = 10;
        for (const char* s = c.sprites; *s; ++s, x += 10) {
            Node* n = nullptr;
            if (*s == 'L') {
                n = LayerColor::create(Color4B{0, 0, 255, 255}, 8, 8);
            } else {
                Sprite* sp = Sprite::create(*s == 'b' ? "b.png" : "a.png");
                if (*s == 'A') sp->setBlendFunc(BlendFunc::additive());
                n = sp;
            }
            n->setPosition(x, 10);
            // All the nodes share one z, so they are drawn in the order of the letters, which the
            // expected counts rely on.
            scene->addChild(n);
        }
        render(scene);
        EXPECT_EQ(gl().lastFrame().drawCalls, c.drawCalls);
        // One quad per letter: a low number of draw calls must come from batching, not from nodes
        // that were skipped.
        EXPECT_EQ(gl().lastFrame().quads, std::char_traits<char>::length(c.sprites));
    }
}

TEST_F(GlRender, ARunLongerThanOneBufferIsDrawnInPieces) {
    solid("a.png", 2, 2, kRed);
    Scene* scene = Scene::create();
    for (int i = 0; i < 9000; ++i) {
        Sprite* s = Sprite::create("a.png");
        // Rows of 128 sprites a pixel apart: 9000 of them fill y 0 to 70, and the one at (64, 40)
        // is number 40 * 128 + 64 = 5184.
        s->setPosition(static_cast<float>(i % 128), static_cast<float>(i / 128));
        scene->addChild(s);
    }
    render(scene);
    EXPECT_EQ(gl().lastFrame().quads, 9000u);
    // Two calls mean that one buffer holds fewer than 9000 quads but at least 4500. A change of
    // buffer size beyond those bounds changes this count.
    EXPECT_EQ(gl().lastFrame().drawCalls, 2u);
    EXPECT_TRUE(near(at(64, 40), kRedRgb));
}

// --- bad input ---

// A picture cut short or with a lying chunk is drawn as a placeholder: test_placeholder.cpp.
TEST_F(GlRender, PictureThatCannotBeDrawnDrawsNothingAndIsLoggedOnce) {
    using GetIntegerv = void (*)(unsigned, int*);
    int maxSize = 0;
    reinterpret_cast<GetIntegerv>(platform::glProc("glGetIntegerv"))(0x0D33, &maxSize);  // GL_MAX_TEXTURE_SIZE
    // Had the query written nothing, maxSize would still be 0 and the "too wide" picture would be
    // a harmless 1 x 1.
    ASSERT_GT(maxSize, 0);
    picture("good.png", 16, 16, [](int, int) { return kRed; });
    // One pixel wider than this GPU takes.
    solid("wide.png", maxSize + 1, 1, kRed);
    struct Case {
        const char* name;
        std::string says;
    };
    const Case cases[] = {
        {"wide.png", "engine: picture \"wide.png\" is " + std::to_string(maxSize + 1) + "x1, more than this GPU's " +
                         std::to_string(maxSize)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is compared as a whole at the end, so lines from the setup above must go first.
        clearCaptured();
        Scene* scene = Scene::create();
        scene->addChild(background(kBlue));
        Sprite* bad = Sprite::create(c.name);
        // The sprite must know its size even though the picture can't be drawn. This also guards
        // the divisions below against zero.
        ASSERT_GT(bad->getContentSize().width, 0);
        bad->setPosition(40, 64);
        // Brings the very wide picture to 16 x 16 around (40, 64), so the pixel checked would be
        // red if it were drawn after all.
        bad->setScale(16.0f / bad->getContentSize().width, 16.0f / bad->getContentSize().height);
        scene->addChild(bad);
        // Added after the bad sprite, to show that the rest of the frame is still drawn.
        scene->addChild(spriteAt("good.png", 90, 64));
        render(scene);
        frame();
        frame();
        EXPECT_TRUE(near(at(40, 64), kBlue));
        EXPECT_TRUE(near(at(90, 64), kRedRgb));
        EXPECT_EQ(logLines(), std::vector<std::string>{c.says});
    }
}

TEST_F(GlRender, GlErrorIsLoggedOnceWithWhereItShowedUp) {
    using Enable = void (*)(unsigned);
    auto enable = reinterpret_cast<Enable>(platform::glProc("glEnable"));
    ASSERT_NE(enable, nullptr);
    Scene* scene = Scene::create();
    scene->addChild(background(kBlue));
    show(scene);
    for (int i = 0; i < 4; ++i) {
        // GL keeps an error flag until it is read, so a call made between frames is noticed when
        // the next one is drawn. The error is raised afresh before each of the four frames, yet
        // one line is expected. A rejected glEnable changes no state, so the picture stays blue.
        enable(0xBAD);  // not a capability: GL_INVALID_ENUM
        frame();
    }
    EXPECT_EQ(countLogged("gl: error 0x0500 while drawing a frame"), 1u);
    EXPECT_TRUE(near(at(64, 64), kBlue));
}

}  // namespace

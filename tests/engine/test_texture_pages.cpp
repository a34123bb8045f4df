// How pictures are laid out on shared texture pages, and how pictures are decoded for them.
#include <gtest/gtest.h>

#include <cstring>

#include "GameFixture.h"
#include "render/TexturePages.h"
#include "services/PictureLoader.h"
#include "services/PictureWriter.h"

using namespace engine;

namespace {

// Checks the layout of the pages first and then the decoding of real pictures. For the layout,
// beginScene takes the sizes a scene plans to use and settles whether it joins the newest page or
// starts another; place then gives a picture its page, its position and a flag for a page made by
// that call. Pages are given up through releaseIdle or releaseAllBut, which report the pictures
// and page numbers that went. The decoding tests encode small pictures, decode them directly or
// through the loader, and compare pixels, sizes and order.
struct Box {
    size_t page;
    int x, y, w, h;
};

// Boxes are half open, so neighbours that merely touch do not overlap: with one at x 0, 10 wide,
// and the next at x 10, the comparison 10 < 10 fails.
bool overlap(const Box& a, const Box& b) {
    return a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Fake pictures: the pages only keep their addresses.
Texture* picture(int i) { return reinterpret_cast<Texture*>(static_cast<uintptr_t>(0x1000 + i * 16)); }

using Planned = TexturePages::Planned;

TEST(TexturePages, PicturesNeverOverlapEachOtherOrTheWhiteCorner) {
    TexturePages pages(256);
    // The plan names two of the sizes; the others arrive unplanned. The three rounds use the same
    // addresses again, so place must not turn down a picture it has already placed.
    pages.beginScene({{60, 20}, {30, 30}});
    const int sizes[][2] = {{60, 20}, {30, 30}, {100, 7}, {5, 90}, {60, 20}, {250, 10}, {17, 17}, {40, 64}};
    std::vector<Box> boxes;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < std::size(sizes); ++i) {
            TexturePages::Place at{};
            ASSERT_TRUE(pages.place(picture(int(i)), sizes[i][0], sizes[i][1], at));
            // A page made by this call brings its white corner, which has to be entered before the
            // picture's own box is compared.
            if (at.fresh) boxes.push_back({at.page, 0, 0, TexturePages::kWhiteSize, TexturePages::kWhiteSize});
            Box b{at.page, at.x, at.y, sizes[i][0] + 2 * TexturePages::kBorder, sizes[i][1] + 2 * TexturePages::kBorder};
            EXPECT_LE(b.x + b.w, pages.pageWidth(at.page));
            EXPECT_LE(b.y + b.h, pages.pageHeight(at.page));
            for (const Box& o : boxes) EXPECT_FALSE(overlap(b, o)) << "picture " << i << " round " << round;
            boxes.push_back(b);
        }
    TexturePages::Place at{};
    // The page is at most 256 wide, and 255 with a border pixel on each side comes to 257.
    EXPECT_FALSE(pages.place(picture(99), 255, 10, at)) << "no room for its border";
    EXPECT_FALSE(pages.place(picture(99), 10, 255, at)) << "no room for its border";
}

TEST(TexturePages, AScenesPageIsSizedForItsPicturesWithRoomToSpare) {
    struct Case {
        const char* name;
        std::vector<Planned> pictures;
        int largest;
        TexturePages::Extent want;
    };
    // With its border a picture of 1500 x 100 takes 102 rows, so three take 306; a quarter more is
    // 382.5, brought up to 384. Forty of 1000 x 1000 go two abreast on 2048, would need 20 rows of
    // 1002, and stop at the largest page. The sides wanted here are all multiples of 128.
    const Case cases[] = {
        // Beside the white corner: 102 rows, and a quarter more.
        {"a small picture: the smallest page", {{100, 100}}, 4096, {128, 128}},
        // 502 rows (beside the white corner); a quarter more, in whole steps.
        {"one large picture", {{500, 500}}, 4096, {512, 640}},
        // Two abreast on a page 640 wide: 3 x 302 rows, and a quarter more.
        {"six middling ones", std::vector<Planned>(6, {300, 300}), 4096, {640, 1152}},
        {"wide ones: a page as wide as they are", std::vector<Planned>(3, {1500, 100}), 4096, {1536, 384}},
        {"more than the largest page holds", std::vector<Planned>(40, {1000, 1000}), 2048, {2048, 2048}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturePages::Extent got = TexturePages::sizeFor(c.pictures, c.largest);
        EXPECT_EQ(got.width, c.want.width);
        EXPECT_EQ(got.height, c.want.height);
    }
    // The scene's first page has that size, and every picture planned finds room on it.
    TexturePages pages(4096);
    std::vector<Planned> six(6, {300, 300});
    pages.beginScene(six);
    TexturePages::Place at{};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(pages.place(picture(i), 300, 300, at));
        EXPECT_EQ(at.page, 0u);
        EXPECT_EQ(at.fresh, i == 0) << "the page is made for the first";
    }
    EXPECT_EQ(pages.pageWidth(0), 640);
    EXPECT_EQ(pages.pageHeight(0), 1152);
    EXPECT_EQ(pages.bytes(), 640u * 1152 * 4);
}

TEST(TexturePages, AScenesPicturesShareTheNewestPageOnlyIfAllOfThemFit) {
    struct Case {
        const char* name;
        std::vector<Planned> second;
        bool samePage;
    };
    // The first picture, 98 x 98, takes 100 rows with its border, and a quarter more gives a page
    // of 128 x 128. Neither 200 x 200 nor a second 98 x 98 could fit there. In the last case the
    // third value, 0, matches the page the picture is on, as asserted below, so it asks for no
    // room.
    const Case cases[] = {{"a small scene joins the page", {{10, 10}, {20, 20}}, true},
                          {"a scene larger than what is left starts another", {{10, 10}, {200, 200}}, false},
                          {"pictures already on the page need no room", {{10, 10}, {98, 98, 0}}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturePages pages(4096);
        TexturePages::Place first{}, second{};
        pages.beginScene({{98, 98}});
        ASSERT_TRUE(pages.place(picture(1), 98, 98, first));
        ASSERT_EQ(first.page, 0u);
        pages.beginScene(c.second);
        // Just the 10 x 10 is placed, and it would fit the old page in each case. Where it lands
        // shows that beginScene decided for the whole plan, before this picture was placed.
        ASSERT_TRUE(pages.place(picture(2), 10, 10, second));
        EXPECT_EQ(first.page == second.page, c.samePage);
        EXPECT_EQ(second.fresh, !c.samePage);
        EXPECT_EQ(pages.sceneJoinedOlderPage(), c.samePage);
    }
}

TEST(TexturePages, APageNeitherTheScenesNorDrawnForAWhileIsGivenUp) {
    struct Case {
        const char* name;
        unsigned lastDrawn;  // the older page's last frame drawn, now frame 100
        bool released;
    };
    constexpr unsigned now = 100, idle = TexturePages::kIdleFrames;
    // The limit is inclusive: a page last drawn kIdleFrames ago stays, and one frame more lets it
    // go. The numbers are unsigned, so kIdleFrames has to stay below 100 or now - idle - 1 wraps
    // round.
    const Case cases[] = {{"drawn in this frame", now, false},
                          {"drawn just within the while", now - idle, false},
                          {"drawn before it", now - idle - 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturePages pages(4096);
        TexturePages::Place older{}, scene{};
        pages.beginScene({{200, 200}});
        ASSERT_TRUE(pages.place(picture(1), 200, 200, older));
        pages.drawn(older.page, c.lastDrawn);
        pages.beginScene({{300, 300}});  // too wide for the older page
        ASSERT_TRUE(pages.place(picture(2), 300, 300, scene));
        ASSERT_NE(scene.page, older.page);
        std::vector<Texture*> evicted;
        std::vector<size_t> released;
        pages.releaseIdle(now, evicted, released);
        EXPECT_EQ(pages.held(older.page), !c.released);
        EXPECT_TRUE(pages.held(scene.page)) << "the scene's page stays, drawn or not";
        EXPECT_EQ(released, c.released ? std::vector<size_t>{older.page} : std::vector<size_t>{});
        EXPECT_EQ(evicted, c.released ? std::vector<Texture*>{picture(1)} : std::vector<Texture*>{});
        if (!c.released) continue;
        EXPECT_EQ(pages.bytes(), size_t(pages.pageWidth(scene.page)) * size_t(pages.pageHeight(scene.page)) * 4);
        // The next page made takes the number given up.
        pages.beginScene({{300, 300}});
        TexturePages::Place next{};
        ASSERT_TRUE(pages.place(picture(3), 300, 300, next));
        // Page numbers are reused, so a number kept after its page was released can come to mean
        // another page.
        EXPECT_EQ(next.page, older.page);
        EXPECT_TRUE(next.fresh);
    }
}

TEST(TexturePages, APageWhoseLastPictureWentTakesNewOnesWhereTheOldOnesWere) {
    TexturePages pages(4096);
    TexturePages::Place a{}, b{};
    pages.beginScene({{200, 150}});
    ASSERT_TRUE(pages.place(picture(1), 200, 150, a));
    // Removing the last picture clears the page's layout. A picture of the same size then gets the
    // very same x and y, which it could not if the old space were still taken.
    pages.remove(picture(1), a.page);
    EXPECT_TRUE(pages.residents(a.page).empty());
    ASSERT_TRUE(pages.placeOnScene(picture(2), 200, 150, b));
    EXPECT_EQ(b.page, a.page);
    EXPECT_EQ(b.x, a.x);
    EXPECT_EQ(b.y, a.y);
}

TEST(TexturePages, APictureTheScenesOwnPageHasNoRoomForGetsAPageWithRoomForMore) {
    struct Case {
        const char* name;
        Planned scene, late;
        TexturePages::Extent want;
    };
    const Case cases[] = {
        // The late picture's own page is larger than a quarter of the scene's.
        {"a large late picture: its own size", {300, 300}, {600, 400}, TexturePages::sizeFor({{600, 400}}, 4096)},
        // The scene's page is 512 x 128; the late one gets as wide a page, and at least a quarter
        // of its rows.
        {"a small late picture: a strip of the scene's page", {500, 50}, {40, 40}, {512, 128}},
    };
    // In the second case 52 rows and a quarter more make 65, so the scene's page is 128 high. Two
    // strips of 52 fill 104 rows, and the 24 left are too few for the 42 the late picture needs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturePages pages(4096);
        TexturePages::Place first{}, late{};
        pages.beginScene({c.scene});
        ASSERT_TRUE(pages.place(picture(1), c.scene.w, c.scene.h, first));
        // Filled up with more of the same, so the late one finds no room.
        for (int i = 2; pages.placeOnScene(picture(i), c.scene.w, c.scene.h, late); ++i) {
        }
        ASSERT_TRUE(pages.place(picture(99), c.late.w, c.late.h, late));
        EXPECT_TRUE(late.fresh);
        EXPECT_NE(late.page, first.page);
        EXPECT_EQ(pages.scenePages(), (std::vector<size_t>{first.page, late.page}));
        EXPECT_EQ(pages.pageWidth(late.page), c.want.width);
        EXPECT_EQ(pages.pageHeight(late.page), c.want.height);
    }
}

TEST(TexturePages, AllPagesButTheOnesKeptCanBeGivenUpAtOnce) {
    TexturePages pages(4096);
    TexturePages::Place a{}, b{}, c{};
    pages.beginScene({{300, 300}});
    ASSERT_TRUE(pages.place(picture(1), 300, 300, a));
    pages.beginScene({{500, 500}});
    ASSERT_TRUE(pages.place(picture(2), 500, 500, b));
    pages.beginScene({{700, 700}});
    ASSERT_TRUE(pages.place(picture(3), 700, 700, c));
    std::vector<Texture*> evicted;
    std::vector<size_t> released;
    // Each scene's picture was too large for the pages before it, which made three separate pages.
    // The one kept is neither the newest nor the current scene's, so being named in the list is
    // what saves it.
    pages.releaseAllBut({b.page}, evicted, released);
    EXPECT_EQ(released, (std::vector<size_t>{a.page, c.page}));
    EXPECT_EQ(evicted, (std::vector<Texture*>{picture(1), picture(3)}));
    EXPECT_TRUE(pages.held(b.page));
    EXPECT_TRUE(pages.scenePages().empty()) << "the scene's page went too";
}

TEST(TexturePages, ASceneRestartsOnANewPageSizedForWhatItTakesAlong) {
    TexturePages pages(4096);
    TexturePages::Place scene{}, late{};
    pages.beginScene({{100, 100}});
    ASSERT_TRUE(pages.place(picture(1), 100, 100, scene));
    // The two go side by side: 602 + 102 is 704 wide, brought up to 768, and 402 rows with a
    // quarter more are 502.5, brought up to 512.
    size_t page = pages.restartScene(TexturePages::sizeFor({{100, 100}, {600, 400}}, 4096));
    EXPECT_NE(page, scene.page);
    EXPECT_EQ(pages.scenePages(), std::vector<size_t>{page});
    EXPECT_EQ(pages.residents(scene.page), std::vector<Texture*>{picture(1)}) << "the old page is left as it is";
    EXPECT_EQ(pages.pageWidth(page), 768);
    EXPECT_EQ(pages.pageHeight(page), 512);
    ASSERT_TRUE(pages.placeOnScene(picture(2), 600, 400, late));
    // A restart moves nothing by itself: picture 1 has to be placed again to be on the new page.
    ASSERT_TRUE(pages.placeOnScene(picture(1), 100, 100, late));
    EXPECT_EQ(late.page, page);
}

class PictureDecoding : public testkit::GameFixture {};

TEST_F(PictureDecoding, APictureComesWithABorderOfItsOwnEdgePixels) {
    useResources(_tmpDir);
    // 3 x 2: red green blue / white black grey.
    const uint8_t rgba[] = {255, 0,   0, 255, 0, 255, 0, 255, 0,   0,   255, 255,
                            255, 255, 255, 255, 0, 0,  0, 255, 128, 128, 128, 255};
    std::vector<uint8_t> png = encodePng(3, 2, rgba);
    Texture* t = TextureCache::instance().addImageFromMemory("three-by-two", png);
    ASSERT_NE(t, nullptr);
    DecodedPicture p = decodePicture(*t);
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.width, 3);
    ASSERT_EQ(p.height, 2);
    const int fw = 3 + 2 * DecodedPicture::kBorder;
    auto at = [&](int x, int y) { return &p.pixels[static_cast<size_t>((y * fw + x) * 4)]; };
    struct Case {
        int x, y;      // in the framed picture
        int sx, sy;    // the picture's pixel it repeats
    };
    // With a border of 1 the frame is 5 x 4, and its pixel (x, y) repeats the picture's pixel at x
    // - 1 and y - 1, held within 0..2 and 0..1. So (4, 3) gives (3, 2), held to (2, 1), the grey
    // one. Another border width would need other cases.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {4, 0, 2, 0}, {4, 3, 2, 1}, {0, 3, 0, 1}, {2, 3, 1, 1}, {2, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(0, std::memcmp(at(c.x, c.y), &rgba[(c.sy * 3 + c.sx) * 4], 4));
    }
    EXPECT_EQ(p.unframed(), std::vector<uint8_t>(std::begin(rgba), std::end(rgba)));
}

TEST_F(PictureDecoding, ARequestedScenesPicturesAreHandedOutOnceTallestFirst) {
    useResources(_tmpDir);
    const uint8_t px[4 * 4 * 4] = {};
    Scene* scene = Scene::create();
    const int heights[] = {1, 4, 2};
    std::vector<Texture*> made;
    for (int h : heights) {
        Texture* t = TextureCache::instance().addImageFromMemory("tall-" + std::to_string(h), encodePng(2, h, px));
        ASSERT_NE(t, nullptr);
        made.push_back(t);
        scene->addChild(Sprite::createWithTexture(t));
    }
    PictureLoader& loader = PictureLoader::instance();
    loader.request(scene->collectPictures());
    // Asking with one member hands out the whole group by height, 4, 2, 1, though the sprites were
    // added as 1, 4, 2. Asking again through another member then finds it gone.
    std::vector<RefPtr<Texture>> group = loader.takeGroup(made[2]);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0].get(), made[1]);
    EXPECT_EQ(group[1].get(), made[2]);
    EXPECT_EQ(group[2].get(), made[0]);
    EXPECT_TRUE(loader.takeGroup(made[0]).empty());
    for (Texture* t : made) {
        // takeGroup gives out the textures, not their pixels; those are fetched here one at a
        // time, and after the last one nothing is pending.
        DecodedPicture p = loader.take(t);
        EXPECT_EQ(p.height, t->getHeight());
        EXPECT_TRUE(p.ok());
    }
    EXPECT_EQ(loader.pending(), 0u);
}

}  // namespace

// How pictures are laid out on shared texture pages, and how pictures are decoded for them.
#include <gtest/gtest.h>

#include <cstring>

#include "GameFixture.h"
#include "render/TexturePages.h"
#include "services/PictureLoader.h"
#include "stb_image_write.h"

using namespace engine;

namespace {

std::vector<uint8_t> encodePng(int w, int h, const uint8_t* rgba) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<uint8_t>*>(ctx);
            o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w, h, 4, rgba, w * 4);
    return out;
}

struct Box {
    size_t page;
    int x, y, w, h;
};

bool overlap(const Box& a, const Box& b) {
    return a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Fake pictures: the pages only keep their addresses.
Texture* picture(int i) { return reinterpret_cast<Texture*>(static_cast<uintptr_t>(0x1000 + i * 16)); }

TEST(TexturePages, PicturesNeverOverlapEachOtherOrTheWhiteCorner) {
    TexturePages pages(256, 2);
    pages.addPage();
    pages.addPage();
    const int sizes[][2] = {{60, 20}, {30, 30}, {100, 7}, {5, 90}, {60, 20}, {250, 10}, {17, 17}, {40, 64}};
    std::vector<Box> boxes{{0, 0, 0, TexturePages::kWhiteSize, TexturePages::kWhiteSize},
                           {1, 0, 0, TexturePages::kWhiteSize, TexturePages::kWhiteSize}};
    std::vector<Texture*> evicted;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < std::size(sizes); ++i) {
            TexturePages::Place at{};
            ASSERT_TRUE(pages.place(picture(int(i)), sizes[i][0], sizes[i][1], 1, at, evicted));
            Box b{at.page, at.x, at.y, sizes[i][0] + 2 * TexturePages::kBorder, sizes[i][1] + 2 * TexturePages::kBorder};
            EXPECT_LE(b.x + b.w, 256);
            EXPECT_LE(b.y + b.h, 256);
            for (const Box& o : boxes) EXPECT_FALSE(overlap(b, o)) << "picture " << i << " round " << round;
            boxes.push_back(b);
        }
    EXPECT_TRUE(evicted.empty());
    TexturePages::Place at{};
    EXPECT_FALSE(pages.place(picture(99), 255, 10, 1, at, evicted)) << "no room for its border";
}

TEST(TexturePages, AScenesPicturesShareTheNewestPageOnlyIfAllOfThemFit) {
    struct Case {
        const char* name;
        double secondSceneArea;
        bool samePage;
    };
    const Case cases[] = {{"a small scene joins the page", 1000, true},
                          {"a scene larger than what is left starts another", 256.0 * 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturePages pages(256, 2);
        pages.addPage();
        pages.addPage();
        std::vector<Texture*> evicted;
        TexturePages::Place first{}, second{};
        pages.beginScene(100 * 100);
        ASSERT_TRUE(pages.place(picture(1), 98, 98, 1, first, evicted));
        pages.beginScene(c.secondSceneArea);
        ASSERT_TRUE(pages.place(picture(2), 10, 10, 2, second, evicted));
        EXPECT_EQ(first.page == second.page, c.samePage);
        EXPECT_FALSE(second.fresh) << "the pool's pages are made up front";
        EXPECT_FALSE(second.restarted) << "an unused page has nothing to give way";
    }
}

TEST(TexturePages, AFullPoolGivesUpThePageDrawnLeastRecentlyButNeverOneDrawnThisFrame) {
    TexturePages pages(64, 2);
    pages.addPage();
    pages.addPage();
    std::vector<Texture*> evicted;
    TexturePages::Place a{}, b{}, c{};
    // Two scenes, each filling a page.
    pages.beginScene(1e9);
    ASSERT_TRUE(pages.place(picture(1), 60, 50, 1, a, evicted));
    pages.beginScene(1e9);
    ASSERT_TRUE(pages.place(picture(2), 60, 50, 2, b, evicted));
    ASSERT_NE(a.page, b.page);
    pages.drawn(a.page, 5);
    pages.drawn(b.page, 4);
    // A third scene in frame 6: the page last drawn in frame 4 goes.
    pages.beginScene(1e9);
    ASSERT_TRUE(pages.place(picture(3), 60, 50, 6, c, evicted));
    EXPECT_EQ(c.page, b.page);
    EXPECT_TRUE(c.restarted) << "the pending drawing from it goes first";
    EXPECT_EQ(evicted, std::vector<Texture*>{picture(2)});
    // A fourth scene while both pages were drawn in this very frame: a new page instead.
    pages.drawn(a.page, 7);
    pages.drawn(c.page, 7);
    evicted.clear();
    TexturePages::Place d{};
    pages.beginScene(1e9);
    ASSERT_TRUE(pages.place(picture(4), 60, 50, 7, d, evicted));
    EXPECT_TRUE(d.fresh);
    EXPECT_EQ(pages.pageCount(), 3u);
    EXPECT_TRUE(evicted.empty());
}

TEST(TexturePages, APageWhoseLastPictureWentIsReusedWithoutEvictingAnyone) {
    TexturePages pages(64, 1);
    pages.addPage();
    std::vector<Texture*> evicted;
    TexturePages::Place a{}, b{};
    pages.beginScene(1e9);
    ASSERT_TRUE(pages.place(picture(1), 60, 50, 1, a, evicted));
    pages.remove(picture(1), a.page);
    pages.beginScene(1e9);
    ASSERT_TRUE(pages.place(picture(2), 60, 50, 1, b, evicted));
    EXPECT_EQ(b.page, a.page);
    EXPECT_FALSE(b.fresh);
    EXPECT_TRUE(evicted.empty());
}

TEST(TexturePages, ASceneRestartsOnAPageOfItsOwnFromThePoolOnly) {
    struct Case {
        const char* name;
        size_t pool;
        bool olderPictures;        // the other page holds an earlier scene's picture
        unsigned otherLastDrawn;   // and was drawn last in this frame
        bool restarts, evicts;
    };
    const Case cases[] = {{"an empty page is taken", 2, false, 0, true, false},
                          {"older pictures give way", 2, true, 3, true, true},
                          {"not a page drawn in this frame", 2, true, 6, false, false},
                          {"no page is made beyond the pool", 1, false, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TexturePages pages(64, c.pool);
        for (size_t i = 0; i < c.pool; ++i) pages.addPage();
        std::vector<Texture*> evicted;
        TexturePages::Place older{}, scene{}, late{};
        if (c.olderPictures) {
            pages.beginScene(1e9);
            ASSERT_TRUE(pages.place(picture(1), 60, 50, 1, older, evicted));
            pages.drawn(older.page, c.otherLastDrawn);
        }
        pages.beginScene(1e9);
        ASSERT_TRUE(pages.place(picture(2), 60, 50, 2, scene, evicted));
        pages.drawn(scene.page, 6);
        size_t page = 99;
        EXPECT_EQ(pages.restartScene(6, page, evicted), c.restarts);
        EXPECT_EQ(pages.pageCount(), c.pool);
        EXPECT_EQ(evicted.empty(), !c.evicts);
        if (!c.restarts) {
            EXPECT_EQ(pages.scenePages(), std::vector<size_t>{scene.page});
            continue;
        }
        EXPECT_NE(page, scene.page);
        EXPECT_EQ(pages.scenePages(), std::vector<size_t>{page});
        EXPECT_EQ(pages.residents(scene.page), std::vector<Texture*>{picture(2)}) << "the old page is left as it is";
        ASSERT_TRUE(pages.placeOnScene(picture(3), 60, 50, late));
        EXPECT_EQ(late.page, page);
    }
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
    loader.request(scene);
    std::vector<RefPtr<Texture>> group = loader.takeGroup(made[2]);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0].get(), made[1]);
    EXPECT_EQ(group[1].get(), made[2]);
    EXPECT_EQ(group[2].get(), made[0]);
    EXPECT_TRUE(loader.takeGroup(made[0]).empty());
    for (Texture* t : made) {
        DecodedPicture p = loader.take(t);
        EXPECT_EQ(p.height, t->getHeight());
        EXPECT_TRUE(p.ok());
    }
    EXPECT_EQ(loader.pending(), 0u);
}

}  // namespace

// A picture that cannot be read (not a PNG, truncated, too large): a visible placeholder, so a
// button drawn with it keeps an area and the screen stays usable, and one log line that says why.
// Without a window only the header is read: the size is known, the pixels only where they are drawn.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "services/PictureLoader.h"

using namespace engine;

namespace {

class PicturePlaceholder : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useResources(testkit::sourceDir() + "/tests/fixtures");
    }
};

TEST_F(PicturePlaceholder, APictureThatCannotBeReadIsAPlaceholderOfAFixedSizeAndOneLogLineSaysWhy) {
    struct Case {
        const char* name;
        const char* why;
    } cases[] = {
        {"crafted/broken_jpeg.png", "not a PNG picture"},       {"crafted/truncated_header.png", "truncated"},
        {"crafted/huge_header.png", "too large (100000 x 100000)"}, {"crafted/wide_header.png", "too large (40000 x 1)"},
        {"crafted/large_area_header.png", "too large (8000 x 8000)"}, {"crafted/zero_header.png", "a broken PNG header"},
        {"garbled.png", "a broken PNG header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* a = Sprite::create(c.name);
        Sprite* b = Sprite::create(c.name);
        EXPECT_EQ(a->getContentSize(), Size(kPlaceholderSide, kPlaceholderSide));
        EXPECT_EQ(b->getTexture(), a->getTexture());
        EXPECT_EQ(countLogged(std::string("engine: cannot load picture \"") + c.name + "\": " + c.why +
                              "; a placeholder is shown"),
                  1u);
    }
}

TEST_F(PicturePlaceholder, APictureThatCannotBeDecodedComesAsAPlaceholderOfItsSizeAndSaysWhy) {
    struct Case {
        const char* name;
        int w, h;
        const char* why;
    } cases[] = {
        {"crafted/truncated_body.png", 8, 8, "truncated"},  // cut in its first data chunk
        {"crafted/lying_chunk.png", 20, 10, "truncated"},   // a chunk longer than the file
        {"crafted/broken_jpeg.png", kPlaceholderSide, kPlaceholderSide, ""},  // said when it was loaded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearCaptured();
        Texture* t = TextureCache::instance().addImage(c.name);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->getWidth(), c.w);
        DecodedPicture p = PictureLoader::instance().take(t);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(p.width, c.w);
        EXPECT_EQ(p.height, c.h);
        std::vector<uint8_t> px = p.unframed();
        auto at = [&](int x, int y) { return std::vector<uint8_t>(&px[(y * c.w + x) * 4], &px[(y * c.w + x) * 4 + 4]); };
        EXPECT_EQ(at(0, 0)[3], 255) << "opaque: it shows";
        EXPECT_NE(at(0, 0), at(c.w / 2, c.h / 4)) << "a frame round a lighter middle";
        std::string line =
            std::string("engine: cannot decode picture \"") + c.name + "\": " + c.why + "; a placeholder is shown";
        EXPECT_EQ(countLogged(line), *c.why ? 1u : 0u);
    }
}

}  // namespace

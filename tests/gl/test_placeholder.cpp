// A picture that cannot be read, drawn by the real renderer: a file that is not a PNG and one cut
// short after its header (or with a chunk longer than the file) show as the placeholder, a lilac
// frame and cross over a pale ground, where the sprite stands; each is said once in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GlKit.h"

using namespace engine;
using gltest::near;
using gltest::Rgb;

namespace {

constexpr Rgb kBlack{0, 0, 0}, kInk{150, 128, 176}, kGround{236, 230, 244};

class GlPlaceholder : public gltest::GlFixture {};

TEST_F(GlPlaceholder, APictureThatCannotBeReadIsDrawnAsAFramedCrossWhereItsSpriteStandsAndSaidOnce) {
    // 48 x 48 all red, whole, then spoilt in the ways a damaged copy is.
    picture("whole.png", 48, 48, [](int, int) { return Color4B{255, 0, 0, 255}; });
    std::ifstream in(FileUtils::fullPath("whole.png"), std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    auto spoilt = [](const char* name, const std::string& bytes) {
        std::ofstream(FileUtils::fullPath(name), std::ios::binary) << bytes;
    };
    spoilt("cut.png", png.substr(0, png.size() - 20));  // its pixels cut in the middle
    spoilt("header.png", png.substr(0, 33));             // a whole header in front of nothing
    spoilt("text.png", "these are notes, not a picture");
    // A sound header, then a chunk that claims 2 GB in a file of 79 bytes.
    std::filesystem::copy_file(testkit::sourceDir() + "/tests/fixtures/crafted/lying_chunk.png",
                               FileUtils::fullPath("lying.png"));
    struct Case {
        const char* name;
        std::string says;
    } cases[] = {
        {"cut.png", "engine: cannot decode picture \"cut.png\": truncated; a placeholder is shown"},
        {"header.png", "engine: cannot decode picture \"header.png\": truncated; a placeholder is shown"},
        {"lying.png", "engine: cannot decode picture \"lying.png\": truncated; a placeholder is shown"},
        {"text.png", "engine: cannot load picture \"text.png\": not a PNG picture; a placeholder is shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearCaptured();
        Scene* scene = Scene::create();
        scene->addChild(background(kBlack));
        Sprite* bad = Sprite::create(c.name);
        ASSERT_GT(bad->getContentSize().width, 0);
        bad->setScale(48 / bad->getContentSize().width, 48 / bad->getContentSize().height);
        bad->setPosition(64, 64);  // 40 .. 88
        scene->addChild(bad);
        render(scene);
        frame();
        EXPECT_TRUE(near(at(41, 64), kInk, 24)) << "the frame";
        EXPECT_TRUE(near(at(64, 64), kInk, 24)) << "the cross";
        EXPECT_TRUE(near(at(64, 52), kGround, 24)) << "the ground";
        EXPECT_TRUE(near(at(37, 64), kBlack)) << "nothing beyond it";
        EXPECT_EQ(logLines(), std::vector<std::string>{c.says});
    }
}

}  // namespace

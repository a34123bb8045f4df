// A damaged copy of the game's pictures: the title's play button in a file that is not a PNG, cut
// short or far too large still has an area a finger finds, so the child gets past the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChildPlay.h"
#include "front/HelloWorld.h"
#include "front/LevelSelection.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DamagedResources : public testkit::ChildPlay {
protected:
    // The real Resources, each file linked into a folder of its own, with play.png replaced.
    void damage(const std::string& bytes) {
        std::string dir = _tmpDir + "/Resources";
        fs::remove_all(dir);
        fs::create_directory(dir);
        for (const auto& e : fs::directory_iterator(testkit::sourceDir() + "/Resources"))
            if (e.path().filename() != "play.png") fs::create_symlink(e.path(), dir / e.path().filename());
        std::ofstream(dir + "/play.png", std::ios::binary) << bytes;
        useResources(dir);
    }
};

TEST_F(DamagedResources, APlayButtonThatCannotBeReadStillTakesTheChildToLevelSelection) {
    std::ifstream real(testkit::sourceDir() + "/Resources/play.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(real)), {});
    std::string tooLarge = png.substr(0, 33);
    tooLarge.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8));  // 65536 x 65536
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"not a PNG", "GIF89a and the rest", "not a PNG"},
        {"cut in its header", png.substr(0, 20), "truncated"},
        {"far too large", tooLarge, "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        damage(c.bytes);
        TextureCache::instance().removeAll();
        clearCaptured();
        show(HelloWorld::scene());
        advance(2.0);
        auto* title = screen<HelloWorld>();
        ASSERT_NE(title, nullptr);
        Rect box = title->Play_Button->boundingBox();
        EXPECT_GT(box.size.width, 40);
        EXPECT_GT(box.size.height, 40);
        size_t said = 0;
        for (const std::string& line : logLines())
            said += line.rfind("engine: cannot load picture \"play.png\": ", 0) == 0 && line.find(c.why) != std::string::npos;
        EXPECT_EQ(said, 1u);
        tapNode(title->Play_Button);
        step();
        EXPECT_NE(screen<LevelSelection>(), nullptr) << "the child is not stuck on the title";
    }
}

}  // namespace

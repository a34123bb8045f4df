// Writing a picture the game made: a PNG that decodes to the same pixels, and a folder that is not
// there or a disk that fills up midway leave no file, half-written or not, and say why.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "GameFixture.h"
#include "services/PictureWriter.h"
#include "stb_image.h"

namespace fs = std::filesystem;

namespace {

class PictureWriterTest : public testkit::GameFixture {
protected:
    static std::vector<uint8_t> gradient(int w, int h) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<uint8_t>(i * 7), px[i + 1] = static_cast<uint8_t>(i / 5), px[i + 2] = 200;
            px[i + 3] = 255;
        }
        return px;
    }
    size_t filesIn(const std::string& dir) {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir)) n += e.is_regular_file() && e.path().filename() != "settings.txt";
        return n;
    }
};

TEST_F(PictureWriterTest, APngThatDecodesToTheSamePixelsAndNothingElseBesideIt) {
    std::vector<uint8_t> px = gradient(37, 21);
    std::string path = _tmpDir + "/shot.png", error;
    ASSERT_EQ(engine::writePng(path, 37, 21, px, error), engine::PngWrite::Written) << error;
    int w = 0, h = 0, n = 0;
    unsigned char* back = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 21);
    EXPECT_TRUE(std::equal(px.begin(), px.end(), back));
    stbi_image_free(back);
    EXPECT_EQ(filesIn(_tmpDir), 1u);
}

TEST_F(PictureWriterTest, AMissingFolderOrAFullDiskLeavesNoFileAndSaysWhy) {
    std::vector<uint8_t> px = gradient(300, 300);
    std::string error;
    EXPECT_EQ(engine::writePng(_tmpDir + "/no/such/folder/shot.png", 300, 300, px, error), engine::PngWrite::Failed);
    EXPECT_FALSE(error.empty());

    // A file-size limit stands in for a disk that fills up after the first bytes.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    error.clear();
    engine::PngWrite written = engine::writePng(_tmpDir + "/full.png", 300, 300, px, error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(written, engine::PngWrite::Failed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(filesIn(_tmpDir), 0u);

    EXPECT_EQ(engine::writePng(_tmpDir + "/odd.png", 300, 300, std::vector<uint8_t>(10), error), engine::PngWrite::Failed);
}

}  // namespace

// Every picture, particle file and sound the game's code names is in Resources/ and decodes, and
// every picture has the size the asset generator's geometry table gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "GameFixture.h"
#include "base/Plist.h"
#include "stb_image.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

fs::path resources() { return fs::path(testkit::sourceDir()) / "Resources"; }

// Names in double quotes in the game's sources; format patterns ("Item_%d.png") are kept apart.
void collectNames(std::set<std::string>& names, std::set<std::string>& patterns) {
    std::regex quoted("\"([^\"\\n]+\\.(png|plist|mp3))\"");
    for (const auto& e : fs::directory_iterator(fs::path(testkit::sourceDir()) / "Classes")) {
        std::string text = readAll(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) {
            std::string name = (*it)[1];
            (name.find('%') == std::string::npos ? names : patterns).insert(name);
        }
    }
}

bool isMp3(const std::string& bytes) {
    size_t i = 0;
    if (bytes.size() >= 10 && bytes.compare(0, 3, "ID3") == 0) {
        // Skip the ID3v2 tag: its size is four 7-bit bytes.
        size_t size = (static_cast<unsigned char>(bytes[6]) << 21) | (static_cast<unsigned char>(bytes[7]) << 14) |
                      (static_cast<unsigned char>(bytes[8]) << 7) | static_cast<unsigned char>(bytes[9]);
        i = 10 + size;
    }
    return i + 4 <= bytes.size() && static_cast<unsigned char>(bytes[i]) == 0xff &&
           (static_cast<unsigned char>(bytes[i + 1]) & 0xe0) == 0xe0;
}

// Empty when the file is there and decodes; otherwise what is wrong.
std::string problemWith(const std::string& name) {
    fs::path p = resources() / name;
    if (!fs::is_regular_file(p)) return "missing";
    std::string bytes = readAll(p);
    std::string ext = p.extension();
    if (ext == ".png") {
        int w, h, c;
        if (!stbi_info_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                   &w, &h, &c))
            return "not a picture";
    } else if (ext == ".plist") {
        std::string why;
        auto dict = engine::parsePlist(bytes, &why);
        if (!dict) return "unreadable: " + why;
        std::string tex = dict->string("textureFileName");
        if (!tex.empty() && !fs::is_regular_file(resources() / tex) && dict->string("textureImageData").empty())
            return "its texture " + tex + " is missing";
    } else if (ext == ".mp3") {
        if (!isMp3(bytes)) return "no MP3 frame header";
    }
    return "";
}

TEST(Assets, EveryNameTheGameAsksForExistsAndDecodes) {
    std::set<std::string> names, patterns;
    collectNames(names, patterns);
    for (const std::string& n : names) EXPECT_EQ(problemWith(n), "") << n;
    // Numbered families: at least number 1 of each pattern must be there (the catalogue tests check ranges).
    for (const std::string& pattern : patterns) {
        char buf[256];
        std::snprintf(buf, sizeof buf, std::regex_replace(pattern, std::regex("%[0-9]*d"), "%d").c_str(), 1);
        EXPECT_EQ(problemWith(buf), "") << pattern;
    }
}

TEST(Assets, EveryFileInResourcesDecodes) {
    size_t total = 0;
    for (const auto& e : fs::directory_iterator(resources())) {
        total += fs::file_size(e.path());
        std::string name = e.path().filename();
        EXPECT_EQ(problemWith(name), "") << name;
    }
    EXPECT_LT(total, 60u * 1024 * 1024);
}

TEST(Assets, PicturesHaveTheSizesOfTheGeometryTable) {
    fs::path table = fs::path(testkit::sourceDir()) / "tools/assets/sizes.tsv";
    ASSERT_TRUE(fs::is_regular_file(table)) << "run python3 tools/assets/generate.py";
    std::istringstream in(readAll(table));
    std::string line;
    std::getline(in, line);  // header
    size_t rows = 0;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string name;
        int w = 0, h = 0, rw = 0, rh = 0, c = 0;
        std::getline(f, name, '\t');
        f >> w >> h;
        ++rows;
        std::string path = (resources() / name).string();
        ASSERT_TRUE(stbi_info(path.c_str(), &rw, &rh, &c)) << name;
        EXPECT_EQ(rw, w) << name;
        EXPECT_EQ(rh, h) << name;
    }
    EXPECT_GT(rows, 0u);
}

// Round buttons are round on screen: a level widens its layer 1.1 across, so its buttons are drawn
// narrower by as much; the title shows its own unstretched; the previous button, also level
// selection's home button (squashed to 0.85 of the height there), is drawn between the two.
TEST(Assets, RoundButtonsLookRoundOnScreen) {
    struct Case {
        const char* picture;
        double across;  // the scene's stretch of the picture on screen, relative to its height
        double tolerance;
    };
    for (Case k : {Case{"menu.png", 1.1, 0.02}, Case{"setting.png", 1.1, 0.02}, Case{"sound-on.png", 1.0, 0.02},
                   Case{"main_sound-on.png", 1.0, 0.02}, Case{"previous.png", 1.1, 0.05},
                   Case{"previous.png", 1 / 0.85, 0.05}}) {
        int w = 0, h = 0, c = 0;
        std::string path = (resources() / k.picture).string();
        unsigned char* px = stbi_load(path.c_str(), &w, &h, &c, 4);
        ASSERT_NE(px, nullptr) << k.picture;
        // The disc with its outline: the solid pixels (the soft shadow under it is not).
        int x0 = w, x1 = -1, y0 = h, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[4 * (y * w + x) + 3] > 200) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                                                   y1 = std::max(y1, y);
        stbi_image_free(px);
        ASSERT_GE(x1, x0) << k.picture;
        double onScreen = (x1 - x0 + 1) * k.across / (y1 - y0 + 1);
        EXPECT_NEAR(onScreen, 1.0, k.tolerance) << k.picture << " shown " << k.across << " across";
    }
}

}  // namespace

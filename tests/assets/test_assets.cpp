// Every picture, particle file and sound the game's code names is in Resources/ and decodes, and
// every picture has the size the asset generator's geometry table gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// A picture's pixels, RGBA, rows from the top.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    const unsigned char* at(int x, int y) const { return &px[4 * (static_cast<size_t>(y) * w + x)]; }
    bool solid(int x, int y) const { return at(x, y)[3] > 128; }
};

Picture load(const std::string& name) {
    Picture p;
    int c = 0;
    std::string path = (resources() / name).string();
    unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &c, 4);
    if (data) {
        p.px.assign(data, data + 4 * static_cast<size_t>(p.w) * p.h);
        stbi_image_free(data);
    }
    return p;
}

// Where a picture column lands on screen in a level, whose layer is widened 1.1 about x 384 while each
// picture is drawn 1/1.1 narrower about its centre: the picture centred at layerX, shown at `scale`.
double screenX(double layerX, double scale, const Picture& p, double column) {
    return 384 + 1.1 * (layerX - 384) + 1.1 * scale * (column + 0.5 - p.w / 2.0);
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

}  // namespace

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

// The make-over levels' right-hand columns stand at layer x 650-770, past the window's edge once the
// layer is widened: their side panels and thumbnail cards are drawn to end inside the window.
TEST(Assets, RightHandColumnsEndInsideTheWindow) {
    struct Case {
        const char* picture;
        double layerX;  // where the scene centres it
        double scale;
        double rightmost;  // the furthest right its drawing may reach on screen
    };
    for (Case k : {Case{"Side-panel.png", 700, 1, 764}, Case{"DressUp_Panel.png", 685, 1, 764},
                   Case{"MakeUp_Panel_Lips_4.png", 690, 1, 750}, Case{"MakeUp_Panel_Hair_5.png", 695, 1 / 1.3, 750},
                   Case{"MakeUp_Panel_EyeButton_3.png", 690, 1 / 1.3, 750},
                   Case{"MakeUp_Panel_EyeLash_6.png", 690, 1 / 1.5, 750},
                   Case{"DressUp_Panel_Dress_2.png", 690, 1, 750},
                   Case{"DressUp_Panel_Shoes_7.png", 690, 1 / 1.7, 750}}) {
        Picture p = load(k.picture);
        ASSERT_GT(p.w, 0) << k.picture;
        int last = -1;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if (p.solid(x, y)) last = std::max(last, x);
        ASSERT_GE(last, 0) << k.picture;
        EXPECT_LE(screenX(k.layerX, k.scale, p, last), k.rightmost) << k.picture;
    }
}

// No head ornament of the make-up level touches the top of the screen (the ornaments stand at (324, 874)).
TEST(Assets, HeadOrnamentsStayBelowTheScreensTop) {
    for (int n = 1; n <= 10; ++n) {
        std::string name = "MakeUp_Header_" + std::to_string(n) + ".png";
        Picture p = load(name);
        ASSERT_GT(p.w, 0) << name;
        int top = p.h;
        for (int y = 0; y < p.h && top == p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if (p.solid(x, y)) top = y;
        EXPECT_LE(874 + p.h / 2.0 - top, 1010) << name;
    }
}

// The make-up eyelashes end below her eyebrows: in every column where both are drawn, the lashes'
// highest pixel lies under the brow's lowest one (face at (372, 696), lashes at (376, 682)).
TEST(Assets, EyelashesStayUnderTheBrows) {
    Picture face = load("char1_face.png");
    ASSERT_GT(face.w, 0);
    auto isBrow = [&](int x, int y) {  // the brows' brown (head.py draws them in HAIR, #7B4A2E)
        const unsigned char* c = face.at(x, y);
        return c[3] > 200 && std::abs(c[0] - 0x7B) < 24 && std::abs(c[1] - 0x4A) < 24 && std::abs(c[2] - 0x2E) < 24;
    };
    for (int n = 1; n <= 9; ++n) {
        std::string name = "MakeUp_EyeLash_" + std::to_string(n) + ".png";
        Picture lash = load(name);
        ASSERT_GT(lash.w, 0) << name;
        int columns = 0;
        for (int x = 0; x < lash.w; ++x) {
            int top = -1;
            for (int y = 0; y < lash.h && top < 0; ++y)
                if (lash.solid(x, y)) top = y;
            int fx = x + (376 - lash.w / 2) - (372 - face.w / 2);  // the same layer column in the face
            if (top < 0 || fx < 0 || fx >= face.w) continue;
            double lashTop = 682 + lash.h / 2.0 - top;  // layer y, up
            int browBottom = -1;
            for (int y = 0; y < face.h; ++y)
                if (isBrow(fx, y)) browBottom = y;
            if (browBottom < 0) continue;
            ++columns;
            EXPECT_LT(lashTop, 696 + face.h / 2.0 - browBottom + 1.5) << name << " column " << x;
        }
        EXPECT_GT(columns, 20) << name << ": no column under a brow";
    }
}

// The frames of a reaction share one box, so a texture swap keeps it in place; the spa ones share the
// box of the eye sprite they lie over, the face spa's marks that of the face.
TEST(Assets, ReactionFramesShareTheirBox) {
    const std::vector<std::vector<const char*>> groups = {
        {"char1_eye_ani_1.png", "react_spa_blink_1.png", "react_spa_blink_2.png", "react_spa_content.png"},
        {"react_spa_smile_1.png", "react_spa_smile_2.png"},
        {"FaceSpa_Face.png", "mark_facespa_glow.png", "mark_facespa_fresh.png", "mark_facespa_dewy.png"},
        {"react_backspa_blink_1.png", "react_backspa_blink_2.png", "react_backspa_content.png"},
        {"react_backspa_smile_1.png", "react_backspa_smile_2.png"},
        {"react_makeup_blink_1.png", "react_makeup_blink_2.png"},
        {"react_makeup_smile_1.png", "react_makeup_smile_2.png"},
        {"react_dressup_blink_1.png", "react_dressup_blink_2.png"},
        {"react_dressup_smile_1.png", "react_dressup_smile_2.png"},
    };
    for (const auto& group : groups) {
        Picture first = load(group.front());
        ASSERT_GT(first.w, 0) << group.front();
        for (const char* name : group) {
            Picture p = load(name);
            EXPECT_EQ(p.w, first.w) << name << " beside " << group.front();
            EXPECT_EQ(p.h, first.h) << name << " beside " << group.front();
        }
    }
}


// The eye balls of both make-over faces sit in the middle of the face's eye openings as both show on
// screen: the make-up face's openings are clear (its whites lie under it), the dress-up face's whites
// are painted on it. Each eye ball is centred at its home, given in the face's layer.
TEST(Assets, EyeBallsSitCentredInTheirOpenings) {
    struct Eye {
        const char* face;
        double faceX, faceY;                    // where the face is centred in the layer
        int firstColumn, lastColumn, firstRow, lastRow;  // the part of the face round this eye
        double homeX, homeY;
        bool painted;
    };
    for (Eye eye : {Eye{"char1_face.png", 372, 696, 65, 215, 250, 379, 284, 681, false},
                    Eye{"char1_face.png", 372, 696, 245, 395, 250, 379, 473, 681, false},
                    Eye{"DressUp_Face.png", 377, 902, 10, 54, 55, 95, 353, 898, true},
                    Eye{"DressUp_Face.png", 377, 902, 56, 100, 55, 95, 401, 899, true}}) {
        Picture face = load(eye.face);
        ASSERT_GT(face.w, 0) << eye.face;
        double columns = 0, rows = 0, opening = 0;
        for (int y = eye.firstRow; y <= eye.lastRow; ++y)
            for (int x = eye.firstColumn; x <= eye.lastColumn; ++x) {
                const unsigned char* c = face.at(x, y);
                bool white = c[3] > 250 && c[0] >= 245 && c[1] >= 245 && c[2] >= 245;
                if (eye.painted ? white : c[3] < 8) columns += x, rows += y, ++opening;
            }
        double box = (eye.lastColumn - eye.firstColumn + 1.0) * (eye.lastRow - eye.firstRow + 1.0);
        ASSERT_GT(opening, box / 8) << eye.face << ": no opening near layer x " << eye.homeX;
        double openingX = screenX(eye.faceX, 1, face, columns / opening);
        double openingY = eye.faceY + face.h / 2.0 - (rows / opening + 0.5);
        EXPECT_NEAR(openingX, 384 + 1.1 * (eye.homeX - 384), 1.0) << eye.face << ", eye ball at x " << eye.homeX;
        EXPECT_NEAR(openingY, eye.homeY, 1.0) << eye.face << ", eye ball at x " << eye.homeX;
    }
}

// The face spa keeps mask paint only where FaceSpa_Skin_Mask.png is opaque; no line of her eyes, open,
// blinking or closed under a mask, may lie there. The eye pictures (280 x 110 at (378, 663)) and the
// mask (the window at (384, 512)) are each narrowed about their own centre, so an eye pixel (x, y)
// shows where the mask's pixel (x + 238, y + 306) does.
TEST(Assets, FaceSpaPaintKeepsOffHerEyes) {
    Picture mask = load("FaceSpa_Skin_Mask.png");
    ASSERT_GT(mask.w, 0);
    for (const char* name : {"char1_eye_ani_1.png", "react_spa_blink_1.png", "react_spa_blink_2.png",
                             "react_spa_content.png"}) {
        Picture eyes = load(name);
        ASSERT_GT(eyes.w, 0) << name;
        int lines = 0, painted = 0;
        for (int y = 0; y < eyes.h; ++y)
            for (int x = 0; x < eyes.w; ++x) {
                const unsigned char* c = eyes.at(x, y);
                if (c[3] < 200 || c[0] + c[1] + c[2] > 300) continue;  // her outlines and lashes are dark
                ++lines;
                if (mask.at(x + 238, y + 306)[3] > 8) ++painted;
            }
        EXPECT_GT(lines, 100) << name;
        EXPECT_EQ(painted, 0) << name << ": mask paint may cover this many pixels of her eyes' lines";
    }
}

// The face spa's tools rest on its tool shelf (the pager, at layer x and y from the bottom, widened with
// the level) in front of the room FaceSpa_I-pad.png, which fills the window, so a room pixel shows at
// its own place. No tool at rest hides a candle: their wax is the room's pure white, as only the white
// towel, out of every tool's reach, is besides.
TEST(Assets, FaceSpaToolsAtRestHideNoCandle) {
    Picture room = load("FaceSpa_I-pad.png");
    ASSERT_EQ(room.w, 768);
    struct Tool {
        const char* picture;
        double x, y, anchorX, anchorY, scale;
    };
    const double gel = 1 / 1.3;
    for (Tool t : {Tool{"FaceSpa_Panel_Orange-Bowl.png", 400, 200, .5, .5, 1},
                   Tool{"FaceSpa_Panel_Cream.png", 200, 230, .5, .5, 1},
                   Tool{"FaceSpa_Panel_Applier.png", 340, 240, .5, .5, 1},
                   Tool{"FaceSpa_Panel_Shower.png", 560, 290, .2, .8, 1},
                   Tool{"FaceSpa_Panel_Cream-1.png", 180, 200, .4, .4, 1},
                   Tool{"FaceSpa_Panel_Applier-1.png", 370, 250, .5, .5, 1},
                   Tool{"FaceSpa_Panel_Dots-Remove-Cream.png", 500, 200, .4, .4, 1},
                   Tool{"FaceSpa_Panel_Dots-Remover.png", 630, 300, .5, .5, 1},
                   Tool{"FaceSpa_Panel_Pimple-Plucker.png", 190, 230, .5, .5, 1},
                   Tool{"FaceSpa_Panel_Tweezer.png", 340, 200, .4, .4, 1},
                   Tool{"FaceSpa_Panel_Eye-Brow-Cream.png", 360, 180, .4, .4, gel},
                   Tool{"FaceSpa_Panel_Eye-Brow-Cream-Applier.png", 480, 270, .5, .5, gel},
                   Tool{"FaceSpa_Panel_Glow-Cream.png", 200, 230, .5, .5, 1},
                   Tool{"FaceSpa_Panel_Glow-Applier.png", 334, 200, .4, .4, 1},
                   Tool{"FaceSpa_Panel_Spunch.png", 590, 230, .5, .5, 1}}) {
        Picture tool = load(t.picture);
        ASSERT_GT(tool.w, 0) << t.picture;
        double centreX = t.x + t.scale * (0.5 - t.anchorX) * tool.w;
        double bottom = t.y - t.scale * t.anchorY * tool.h;
        int hidden = 0;
        for (int y = 0; y < tool.h; ++y)
            for (int x = 0; x < tool.w; ++x) {
                if (!tool.solid(x, y)) continue;
                int X = static_cast<int>(screenX(centreX, t.scale, tool, x));
                int Y = static_cast<int>(1024 - (bottom + t.scale * (tool.h - y - 0.5)));
                if (X < 0 || X >= room.w || Y < 0 || Y >= room.h) continue;
                const unsigned char* c = room.at(X, Y);
                if (c[0] >= 250 && c[1] >= 250 && c[2] >= 250) ++hidden;
            }
        EXPECT_EQ(hidden, 0) << t.picture << " hides this many pixels of a candle";
    }
}

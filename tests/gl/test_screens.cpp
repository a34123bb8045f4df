// The real game played in a window from the recorded replays of tests/program, looked at at the
// moments that matter: a page of tools before and after its treatment, a tool in hand, a column
// of thumbnails open, a look finished, each level's end. Each screenshot is compared with the
// reference picture kept in tests/gl/screens/, and a tool that went home is checked against the
// run's own screenshots: its shelf looks as it did before the tool was taken, and the princess as
// she does once the next page is in (a tool still drawn where it was used would show there).
// tests/gl/screens/regenerate.sh writes the references again, on purpose, when the art changes.
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "Screens.h"

namespace {

using screens::Area;

// Where the tools stand at home, the shelf along the bottom in the spa levels.
constexpr Area kShelf{0, 0, 768, 340};
// The hood's place on it in the hair spa, below where the hair of every style reaches.
constexpr Area kHoodHome{270, 200, 230, 130};
// The princess's eyes, nose and mouth, inside her hair and fringe whatever their style.
constexpr Area kFace{280, 440, 210, 270};
// Her eyes and nose, above where her smile opens (in the hair spa, where she smiles at a treatment
// done just as its tools go home).
constexpr Area kUpperFace{280, 580, 210, 130};
// Her back in the back spa, from the shoulders down to the shelf.
constexpr Area kBack{220, 330, 330, 330};
// The wardrobe's door on the right in the dress-up level, where the columns of thumbnails open.
constexpr Area kDoor{600, 220, 168, 700};

struct Moment {
    const char* name;
    double time;
};

// Two moments of a play that must look alike in an area.
struct Same {
    const char* first;
    const char* second;
    Area area;
    const char* why;
    bool marked = false;  // one of her marks washes softly over the area in between
};

struct Play {
    const char* name;
    const char* replay;  // in tests/program
    int progress;        // stored before the launch
    std::vector<Moment> moments;
    std::vector<Same> same;
};

const std::vector<Play>& plays() {
    static const std::vector<Play> all = {
        {"hairspa",
         "hairspa.replay",
         0,
         {
             {"facespa_dirt", 9.5},
             {"facespa_orange_in_hand", 10.3},
             {"facespa_green_mask_shower", 12.5},
             {"facespa_green_mask_done", 15.35},
             {"facespa_pink_mask_page", 15.95},
             {"facespa_pink_mask_shower", 17.5},
             {"facespa_pink_mask_done", 20.5},
             {"facespa_pimples_page", 20.95},
             {"facespa_ear_bud", 23.3},
             {"facespa_tweezer", 25.5},
             {"facespa_brow_gel", 27.3},
             {"facespa_finished", 32.5},
             {"hairspa_page", 38.9},
             {"hairspa_lathered", 44.0},
             {"hairspa_shower", 46.5},
             {"hairspa_shampoo_done", 49.2},
             {"hairspa_colour_page", 49.85},
             {"hairspa_colour_combed", 53.0},
             {"hairspa_hood_page", 58.7},
             {"hairspa_hood_on", 60.5},
             {"hairspa_finished", 63.5},
         },
         {
             {"facespa_green_mask_done", "facespa_pink_mask_page", kFace, "the green mask's tools left her face"},
             {"facespa_pink_mask_page", "facespa_pink_mask_done", kShelf, "the pink mask's tools are drawn home"},
             {"facespa_pink_mask_done", "facespa_pimples_page", kFace, "the pink mask's tools left her face"},
             {"hairspa_page", "hairspa_shampoo_done", kShelf, "the shampoo and the shower are drawn home"},
             {"hairspa_shampoo_done", "hairspa_colour_page", kUpperFace, "the shampoo and the shower left her face"},
             {"hairspa_hood_page", "hairspa_finished", kHoodHome, "the hood is drawn on its shelf"},
             {"hairspa_hood_page", "hairspa_finished", kUpperFace, "the hood is nowhere over her eyes"},
         }},
        {"backspa",
         "backspa.replay",
         2,
         {
             {"backspa_page", 11.1},
             {"backspa_green_cream_shower", 13.0},
             {"backspa_pink_cream_page", 16.25},
             {"backspa_stone_in_hand", 18.6},
             {"backspa_stones_laid", 21.0},
             {"backspa_bar_running_down", 26.5},
             {"backspa_finished", 33.8},
         },
         {
             {"backspa_page", "backspa_pink_cream_page", kBack, "the green cream and the shower left her back"},
             {"backspa_pink_cream_page", "backspa_finished", kBack, "the stones and the pink cream left her back", true},
         }},
        {"makeup",
         "makeup.replay",
         3,
         {
             {"makeup_table", 10.5},
             {"makeup_hair_column", 13.7},
             {"makeup_lenses_column", 16.1},
             {"makeup_lipstick_column", 25.6},
             {"makeup_necklace_column", 34.5},
             {"makeup_full_look", 37.6},
             {"makeup_finished", 42.5},
         },
         {}},
        {"dressup",
         "dressup.replay",
         3,
         {
             {"dressup_wardrobe", 11.0},
             {"dressup_hair_column", 13.35},
             {"dressup_dress_column", 16.88},
             {"dressup_first_look", 25.7},
             {"dressup_second_look", 46.3},
             {"dressup_skirts_scrolled", 111.0},
             {"dressup_third_look", 129.8},
         },
         {
             {"dressup_wardrobe", "dressup_first_look", kDoor, "a closed column's thumbnails are gone"},
             {"dressup_wardrobe", "dressup_third_look", kDoor, "a scrolled column's thumbnails are gone"},
         }},
    };
    return all;
}

// A quarter of the design's size: the drawing is the one a phone gets, and a play takes seconds.
constexpr const char* kWindow = "192x256";

std::string referencePath(const Play& play, const Moment& m) {
    return std::string(SORVANE_SOURCE_DIR) + "/tests/gl/screens/" + play.name + "/" + m.name + ".png";
}
std::string shotPath(const Play& play, const char* moment, const char* suffix = "") {
    return std::string(SCREENS_OUT) + "/" + play.name + "/" + moment + suffix + ".png";
}

// Plays `play` in a window with a screenshot at each of its moments.
gltest::Outcome shoot(const Play& play) {
    std::string folder = std::string(SCREENS_OUT) + "/" + play.name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string settings = folder + "/settings.txt";
    if (play.progress) {
        FILE* f = std::fopen(settings.c_str(), "w");
        if (f) {
            std::fprintf(f, "int levelcompleted %d\n", play.progress);
            std::fclose(f);
        }
    }
    std::string source = SORVANE_SOURCE_DIR;
    std::string command = std::string("SDL_AUDIODRIVER=dummy ") + SORVANE_PROGRAM + " --fixed-step --window " +
                          kWindow + " --lang en --seed 1 --resources " + source + "/Resources --settings " +
                          settings + " --replay " + source + "/tests/program/" + play.replay;
    double last = 0;
    for (const Moment& m : play.moments) {
        command += " --screenshot " + std::to_string(m.time) + ":" + shotPath(play, m.name);
        last = std::max(last, m.time);
    }
    return gltest::run(command + " --seconds " + std::to_string(last + 0.05));
}

// Test names say which play it is.
void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

// Every play starts at once (each its own process, all on this virtual display); each test waits
// for its own.
class Screens : public ::testing::TestWithParam<Play> {
protected:
    static void SetUpTestSuite() {
        for (const Play& play : plays()) runs()[play.name] = std::async(std::launch::async, shoot, play);
    }
    static std::map<std::string, std::shared_future<gltest::Outcome>>& runs() {
        static std::map<std::string, std::shared_future<gltest::Outcome>> all;
        return all;
    }
    static gltest::Picture shrunk(const Play& play, const char* moment) {
        return screens::shrink(gltest::Picture(shotPath(play, moment)));
    }
};

TEST_P(Screens, LookAsTheReferencesAtEachMoment) {
    const Play& play = GetParam();
    gltest::Outcome outcome = runs()[play.name].get();
    ASSERT_EQ(outcome.code, 0) << outcome.output;
    bool writing = std::getenv("SORVANE_SCREENS_WRITE") != nullptr;
    for (const Moment& m : play.moments) {
        SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(m.time) + " s, " + shotPath(play, m.name));
        gltest::Picture got = shrunk(play, m.name);
        std::string reference = referencePath(play, m);
        if (writing) {
            std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
            EXPECT_TRUE(screens::save(got, reference)) << reference;
            continue;
        }
        gltest::Picture want(reference);
        ASSERT_FALSE(want.rgb.empty()) << "no reference " << reference << " (tests/gl/screens/regenerate.sh)";
        auto same = screens::alike(screens::compare(got, want));
        EXPECT_TRUE(same) << "against " << reference << "; pictures beside the screenshot";
        if (!same) {
            screens::save(got, shotPath(play, m.name, ".got"));
            screens::save(want, shotPath(play, m.name, ".want"));
            screens::save(screens::difference(got, want), shotPath(play, m.name, ".diff"));
        }
    }
}

TEST_P(Screens, ToolsThatWentHomeAreDrawnThereAndNowhereElse) {
    const Play& play = GetParam();
    gltest::Outcome outcome = runs()[play.name].get();
    ASSERT_EQ(outcome.code, 0) << outcome.output;
    for (const Same& s : play.same) {
        SCOPED_TRACE(std::string(s.why) + ": " + s.first + " against " + s.second);
        gltest::Picture first = shrunk(play, s.first), second = shrunk(play, s.second);
        auto same = screens::alike(screens::compare(first, second, s.area), s.marked);
        std::string diff = shotPath(play, s.first, (std::string(".") + s.second + ".diff").c_str());
        EXPECT_TRUE(same) << "where they differ: " << diff;
        if (!same) screens::save(screens::difference(first, second), diff);
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, Screens, ::testing::ValuesIn(plays()),
                         [](const ::testing::TestParamInfo<Play>& info) { return std::string(info.param.name); });

}  // namespace

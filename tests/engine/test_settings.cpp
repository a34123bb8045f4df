// The settings store: types, the atomic flush, and unreadable files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameFixture.h"

using namespace engine;

namespace {

// Drives the settings store against real files in the fixture's temporary folder. A test sets
// values, flushes them and opens the same path again, which makes the store drop what it has in
// memory and read the file as the next launch would. The checks are on the values read back, the
// files left beside the settings file, and the log lines the fixture captures. Bad files are
// written by hand and closed before the store opens them.
class SettingsTest : public testkit::GameFixture {
protected:
    // A file that cannot be opened gives an empty string instead of an error, so a missing file
    // shows up as a failed comparison.
    std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    size_t temporaryFiles() const {
        size_t n = 0;
        for (auto& e : std::filesystem::directory_iterator(_tmpDir))
            n += e.path().filename().string().find(".tmp") != std::string::npos;
        return n;
    }
};

TEST_F(SettingsTest, EveryTypeSurvivesAFlushAndAReload) {
    Settings& s = settings();
    EXPECT_EQ(s.getIntegerForKey("levelcompleted"), 0);
    EXPECT_FALSE(s.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(s.getFloatForKey("Scale_Ratio"), 0.0f);
    EXPECT_EQ(s.getStringForKey("name"), "");
    s.setIntegerForKey("levelcompleted", 3);
    s.setFloatForKey("Scale_Ratio", 0.91f);
    s.setBoolForKey("Ad_Gravity_Bottom", true);
    // A space in the key and a line break in the value would split the file's "type key value"
    // line, and a bare percent sign would clash with its %00 style of escape.
    s.setStringForKey("odd key%", "two words\nand a line");
    ASSERT_TRUE(s.flush());
    s.open(settingsPath());
    EXPECT_EQ(s.getIntegerForKey("levelcompleted"), 3);
    // The comparison is exact, so the text in the file must carry enough digits for 0.91f to come
    // back as the same float.
    EXPECT_EQ(s.getFloatForKey("Scale_Ratio"), 0.91f);
    EXPECT_TRUE(s.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(s.getStringForKey("odd key%"), "two words\nand a line");
    EXPECT_NE(read(settingsPath()).find("int levelcompleted 3"), std::string::npos);  // a person can read it
    auto writes = trace("settings");
    EXPECT_NE(std::find(writes.begin(), writes.end(), "levelcompleted=3"), writes.end());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "flush"), writes.end());
}

TEST_F(SettingsTest, ACrashAtAnyStepOfAFlushLeavesTheOldOrTheNewFile) {
    struct Crash {};
    // Each round starts from a flushed 1, then the hook's exception cuts off the flush of 2 at
    // this step. Up to TempSynced the old file is still in place and reads 1; at Renamed the new
    // one has taken its name and reads 2.
    for (auto at : {Settings::FlushStep::TempOpened, Settings::FlushStep::TempWritten,
                    Settings::FlushStep::TempSynced, Settings::FlushStep::Renamed}) {
        SCOPED_TRACE(static_cast<int>(at));
        Settings& s = settings();
        s.open(settingsPath());
        s.setIntegerForKey("levelcompleted", 1);
        Settings::setFlushHook(nullptr);
        ASSERT_TRUE(s.flush());
        s.setIntegerForKey("levelcompleted", 2);
        Settings::setFlushHook([at](Settings::FlushStep step) {
            if (step == at) throw Crash{};
        });
        EXPECT_THROW(s.flush(), Crash);
        // The hook is set on the class rather than on one store, so it is taken off before
        // anything else flushes.
        Settings::setFlushHook(nullptr);
        s.open(settingsPath());  // what the next launch sees
        int v = s.getIntegerForKey("levelcompleted");
        EXPECT_TRUE(v == 1 || v == 2) << v;
        EXPECT_EQ(v, at == Settings::FlushStep::Renamed ? 2 : 1);
        EXPECT_TRUE(logLines().empty() || logLines().back().find("unreadable") == std::string::npos);
        EXPECT_EQ(temporaryFiles(), 0u) << "the killed flush's temporary file is swept at the next start";
    }
}

TEST_F(SettingsTest, OutOfRangeNumbersNulBytesAndHugeFilesAreKeptAsideNotRead) {
    const std::string huge(2u << 20, 'x');
    // The reader must refuse each of these whole. 4294967297 is 2^32 + 1 and would turn into 1 if
    // cut to 32 bits; 1e999 would become infinity. The raw NUL case passes its length, 18, because
    // a string built from the literal alone would end at "ab".
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"an int past 32 bits", "int levelcompleted 4294967297\n"},
        {"an int past 64 bits", "int levelcompleted 99999999999999999999\n"},
        {"a float past its range", "float Scale_Ratio 1e999\n"},
        {"a float that is no number", "float Scale_Ratio nan\n"},
        {"a NUL in a value", std::string("string name ab\0cd\n", 18)},
        {"an escaped NUL", "string name ab%00cd\n"},
        {"a file far larger than any settings file", "string name " + huge + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A .bad file from the case before would push this one to another name, and the comparison
        // below would read the old content.
        std::filesystem::remove(settingsPath() + ".bad");
        { std::ofstream(settingsPath(), std::ios::binary) << c.content; }
        settings().open(settingsPath());
        EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), 0);
        EXPECT_EQ(settings().getStringForKey("name"), "");
        EXPECT_EQ(read(settingsPath() + ".bad"), c.content);
        EXPECT_FALSE(std::filesystem::exists(settingsPath()));
    }
    // The edges of the range still read.
    std::filesystem::remove(settingsPath() + ".bad");
    { std::ofstream(settingsPath()) << "int a 2147483647\nint b -2147483648\nfloat c 3.4e38\n"; }
    settings().open(settingsPath());
    EXPECT_EQ(settings().getIntegerForKey("a"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    EXPECT_EQ(settings().getIntegerForKey("b"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(settings().getFloatForKey("c"), 3.4e38f);
    // A number that is none is not stored, so the file never holds what its reader refuses.
    settings().setFloatForKey("c", std::nanf(""));
    settings().setFloatForKey("c", INFINITY);
    EXPECT_FLOAT_EQ(settings().getFloatForKey("c"), 3.4e38f);
    // A text handed over with a NUL ends there, so it is never written into the file.
    settings().setStringForKey("name", std::string("ab\0cd", 5));
    settings().setIntegerForKey(std::string("key\0tail", 8), 7);
    settings().setIntegerForKey("", 8);  // no key: nothing a reader could take back
    ASSERT_TRUE(settings().flush());
    ASSERT_TRUE(settings().open(settingsPath()));
    EXPECT_FALSE(std::filesystem::exists(settingsPath() + ".bad"));
    EXPECT_EQ(settings().getStringForKey("name"), "ab");
    EXPECT_EQ(settings().getIntegerForKey("key"), 7);
}

TEST_F(SettingsTest, OnlyARegularFileOfItsOwnIsEverReadOrReplaced) {
    namespace fs = std::filesystem;
    fs::path dir = _tmpDir + "/a-folder";
    fs::create_directory(dir);
    { std::ofstream(dir / "keep.txt") << "mine"; }
    { std::ofstream(_tmpDir + "/target.txt") << "int levelcompleted 4\n"; }
    fs::create_symlink(_tmpDir + "/target.txt", _tmpDir + "/link.txt");
    // The link points at a valid settings file, so following it would show up as 4 instead of 0. A
    // path refused by open is refused by flush as well.
    for (const std::string& path : {dir.string(), _tmpDir + "/link.txt", std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        clearCaptured();
        EXPECT_FALSE(settings().open(path));
        EXPECT_EQ(settings().getIntegerForKey("levelcompleted"), 0);
        settings().setIntegerForKey("levelcompleted", 2);
        EXPECT_FALSE(settings().flush());
        // Open and flush both meet the same path, yet the message is logged once; clearCaptured
        // above starts the count afresh for each path.
        EXPECT_EQ(countLogged("settings: \"" + path +
                              "\" is not a regular file of this user; it is left untouched and nothing is saved"),
                  1u);
        EXPECT_FALSE(fs::exists(path + ".bad"));
    }
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::exists(dir / "keep.txt"));
    EXPECT_TRUE(fs::is_symlink(_tmpDir + "/link.txt"));
    EXPECT_EQ(read(_tmpDir + "/target.txt"), "int levelcompleted 4\n");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SettingsTest, AGarbledFileGivesDefaultsIsKeptAsideAndLogged) {
    {
        std::ofstream out(settingsPath());
        out << "int levelcompleted 3\nthis line is nonsense with far too many words\n";
    }
    Settings& s = settings();
    s.open(settingsPath());
    // The first line is valid on its own, but one bad line discards the whole file, so the default
    // comes back and not 3.
    EXPECT_EQ(s.getIntegerForKey("levelcompleted"), 0);
    EXPECT_TRUE(std::filesystem::exists(settingsPath() + ".bad"));
    EXPECT_NE(read(settingsPath() + ".bad").find("nonsense"), std::string::npos);
    ASSERT_FALSE(logLines().empty());
    EXPECT_NE(logLines().back().find("unreadable"), std::string::npos);
    // A second bad file does not overwrite the first one kept aside.
    s.setIntegerForKey("levelcompleted", 1);
    s.flush();
    { std::ofstream out(settingsPath()); out << "bool x maybe\n"; }
    s.open(settingsPath());
    EXPECT_TRUE(std::filesystem::exists(settingsPath() + ".bad.1"));
    EXPECT_NE(read(settingsPath() + ".bad").find("nonsense"), std::string::npos);
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsLoggedAndTheValuesStay) {
    Settings& s = settings();
    // Folders cannot be created under /proc, even by root, so the flush fails whatever user runs
    // the test.
    s.open("/proc/sorvane-cannot-write-here/settings.txt");
    s.setIntegerForKey("levelcompleted", 2);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.getIntegerForKey("levelcompleted"), 2);
    EXPECT_EQ(logLines().size(), 1u) << "once, not at every flush";
}

}  // namespace

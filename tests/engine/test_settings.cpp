// The settings store: types, the atomic flush, and unreadable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameFixture.h"

using namespace engine;

namespace {

class SettingsTest : public testkit::GameFixture {
protected:
    std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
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
    s.setStringForKey("odd key%", "two words\nand a line");
    ASSERT_TRUE(s.flush());
    s.open(settingsPath());
    EXPECT_EQ(s.getIntegerForKey("levelcompleted"), 3);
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
        Settings::setFlushHook(nullptr);
        s.open(settingsPath());  // what the next launch sees
        int v = s.getIntegerForKey("levelcompleted");
        EXPECT_TRUE(v == 1 || v == 2) << v;
        EXPECT_EQ(v, at == Settings::FlushStep::Renamed ? 2 : 1);
        EXPECT_TRUE(logLines().empty() || logLines().back().find("unreadable") == std::string::npos);
    }
}

TEST_F(SettingsTest, AGarbledFileGivesDefaultsIsKeptAsideAndLogged) {
    {
        std::ofstream out(settingsPath());
        out << "int levelcompleted 3\nthis line is nonsense with far too many words\n";
    }
    Settings& s = settings();
    s.open(settingsPath());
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
    s.open("/proc/sorvane-cannot-write-here/settings.txt");
    s.setIntegerForKey("levelcompleted", 2);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.getIntegerForKey("levelcompleted"), 2);
    EXPECT_FALSE(logLines().empty());
}

}  // namespace

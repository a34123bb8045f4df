// The temporary files the game writes through (settings, photos): made fresh under a name of our
// own, never through a link planted where one is expected, never placed over another file, and
// swept at start only when they are ours by name, kind and owner.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "GameFixture.h"
#include "services/PictureWriter.h"
#include "services/TemporaryFile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class TemporaryFiles : public testkit::GameFixture {
protected:
    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::set<std::string> namesIn(const std::string& dir) {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }
    // A temporary file of ours as a killed flush leaves it.
    std::string leftoverOfAKilledFlush() {
        struct Crash {};
        settings().setIntegerForKey("levelcompleted", 1);
        Settings::setFlushHook([](Settings::FlushStep s) {
            if (s == Settings::FlushStep::TempWritten) throw Crash{};
        });
        EXPECT_THROW(settings().flush(), Crash);
        Settings::setFlushHook(nullptr);
        for (const std::string& name : namesIn(_tmpDir))
            if (temporaryTarget(name) == "settings.txt") return name;
        ADD_FAILURE() << "the killed flush left no temporary file";
        return "";
    }
};

TEST_F(TemporaryFiles, EachIsFreshUnderANameOfOurOwnWithTheModeOfAPictureOrSettingsFile) {
    mode_t old = ::umask(022);
    std::set<std::string> made;
    for (int i = 0; i < 20; ++i) {
        std::string temp;
        int fd = createTemporaryFile(_tmpDir + "/settings.txt", temp);
        ASSERT_GE(fd, 0);
        struct stat st {};
        ASSERT_EQ(::fstat(fd, &st), 0);
        ::close(fd);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0644u);
        EXPECT_EQ(fs::path(temp).parent_path(), fs::path(_tmpDir));
        EXPECT_EQ(temporaryTarget(fs::path(temp).filename().string()), "settings.txt") << temp;
        made.insert(temp);
    }
    ::umask(old);
    EXPECT_EQ(made.size(), 20u) << "a new name every time";
}

TEST_F(TemporaryFiles, TheSettingsSweepRemovesOnlyOurOwnLeftovers) {
    std::string ours = leftoverOfAKilledFlush();
    ASSERT_FALSE(ours.empty());
    // A person's files and things in our pattern that are not a file of ours stay.
    const std::string keep[] = {"settings.txt.tmp.keepme", "settings.txt.tmp", "settings.txt.tmpfile",
                                "settings.txt.bad", "other.txt" + ours.substr(std::string("settings.txt").size())};
    for (const std::string& name : keep) std::ofstream(_tmpDir + "/" + name) << "a person's " << name;
    std::string folderLike = ours.substr(0, ours.size() - 1) + (ours.back() == 'a' ? "b" : "a");
    fs::create_directory(_tmpDir + "/" + folderLike);
    // Its last letter neither ours' nor the folder's (they end in a or b), whatever the random name.
    std::string linkLike = ours.substr(0, ours.size() - 1) + (ours.back() == 'c' ? "d" : "c");
    std::ofstream(_tmpDir + "/target") << "the link's target";
    fs::create_symlink(_tmpDir + "/target", _tmpDir + "/" + linkLike);

    settings().open(settingsPath());  // the next start

    std::set<std::string> left = namesIn(_tmpDir);
    EXPECT_EQ(left.count(ours), 0u) << "the killed flush's file is swept";
    for (const std::string& name : keep) {
        EXPECT_EQ(left.count(name), 1u) << name;
        EXPECT_EQ(read(_tmpDir + "/" + name), "a person's " + name);
    }
    EXPECT_TRUE(fs::is_directory(_tmpDir + "/" + folderLike));
    EXPECT_TRUE(fs::is_symlink(_tmpDir + "/" + linkLike));
    EXPECT_EQ(read(_tmpDir + "/target"), "the link's target");
}

TEST_F(TemporaryFiles, APictureIsNeverWrittenThroughALinkPlantedWhereItsTemporaryFileOnceWas) {
    std::string victim = _tmpDir + "/victim.txt";
    std::ofstream(victim) << "not to be overwritten";
    std::string path = _tmpDir + "/Sorvane_001.png", error;
    fs::create_symlink(victim, path + ".part");
    std::vector<uint8_t> px(4 * 4 * 4, 200);
    ASSERT_EQ(writePng(path, 4, 4, px, error), PngWrite::Written) << error;
    EXPECT_EQ(read(victim), "not to be overwritten");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(read(path).substr(1, 3), "PNG");
}

TEST_F(TemporaryFiles, APictureIsNeverPlacedOverAFileThatIsThere) {
    std::string path = _tmpDir + "/Sorvane_001.png", error;
    std::ofstream(path) << "someone's photo";
    std::vector<uint8_t> px(4 * 4 * 4, 200);
    EXPECT_EQ(writePng(path, 4, 4, px, error), PngWrite::NameTaken);
    EXPECT_EQ(read(path), "someone's photo");
    std::set<std::string> left = namesIn(_tmpDir);
    left.erase("settings.txt");
    EXPECT_EQ(left, std::set<std::string>{"Sorvane_001.png"}) << "and nothing left beside it";
}

}  // namespace

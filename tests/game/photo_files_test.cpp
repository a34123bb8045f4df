// The photos on the disk: the gallery takes only files named as the game names them that are
// regular files with a PNG header the game can show; numbers never wrap and a photo never takes the
// name of another file; the launch sweeps only the photo folder's temporary files of ours.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AppDelegate.h"
#include "GameFixture.h"
#include "levels/makeover/PhotoBooth.h"

namespace fs = std::filesystem;

namespace {

// Puts the photo folder inside the test's temporary directory and fills it with chosen files, so
// PhotoBooth's listing, saving and deleting and the launch sweep act on real files. The helpers
// return full paths, which can be compared directly with what PhotoBooth returns.
class PhotoFiles : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ::setenv("XDG_PICTURES_DIR", (_tmpDir + "/pictures").c_str(), 1);
        // Asked for only after the variable is set, so the answer lies under the temporary
        // directory. The folder is created here because tests place files in it before any photo
        // is saved.
        folder = PhotoBooth::Folder();
        fs::create_directories(folder);
    }
    // The environment belongs to the whole process, so the variable is removed before later tests
    // can see it.
    void TearDown() override {
        ::unsetenv("XDG_PICTURES_DIR");
        GameFixture::TearDown();
    }
    std::string at(const std::string& name) const { return (fs::path(folder) / name).string(); }
    // copy_file throws if the target exists, so a name can be used once per test.
    std::string png(const std::string& name, const char* fixture = "dot8.png") const {
        fs::copy_file(testkit::sourceDir() + "/tests/fixtures/" + fixture, at(name));
        return at(name);
    }
    // The contents are no PNG, and the known words let a test check later that the file was left
    // alone.
    std::string text(const std::string& name) const {
        std::ofstream(at(name)) << "a person's notes";
        return at(name);
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Saves an 8 by 8 picture of four bytes per pixel and returns its path, or an empty string
    // when it could not be saved.
    std::string save() {
        std::vector<uint8_t> rgba(8 * 8 * 4, 180);
        return PhotoBooth::Save(8, 8, rgba);
    }
    std::string folder;
};

TEST_F(PhotoFiles, TheGalleryTakesOnlyRegularFilesNamedAsTheGameNamesThemWithAPngItCanShow) {
    // The names show the rule: digits are padded with zeros to three places and no further. So 001
    // and 1234 pass, while 01, 0006 and 000 do not; signs, spaces, other letter case and extra
    // endings are refused too.
    struct Case {
        const char* name;
        enum { Png, Text, LinkToPng, Folder, HugePng } kind;
        bool listed;
    } cases[] = {
        {"Sorvane_001.png", Case::Png, true},
        {"Sorvane_1234.png", Case::Png, true},
        {"Sorvane_2147483648.png", Case::Png, true},  // past an int: still a number the game gives
        {"Sorvane_002.png", Case::Text, false},
        {"Sorvane_003.png", Case::HugePng, false},
        {"Sorvane_004.png", Case::LinkToPng, false},
        {"Sorvane_005.png", Case::Folder, false},
        {"Sorvane_01.png", Case::Png, false},
        {"Sorvane_0006.png", Case::Png, false},
        {"Sorvane_000.png", Case::Png, false},
        {"Sorvane_ holiday.png", Case::Png, false},
        {"Sorvane_-7.png", Case::Png, false},
        {"Sorvane_+8.png", Case::Png, false},
        {"Sorvane_009.PNG", Case::Png, false},
        {"Sorvane_010.png.bak", Case::Png, false},
        {"sorvane_011.png", Case::Png, false},
        {"Sorvane_99999999999999999999.png", Case::Png, false},  // no number the game can count to
    };
    // The target of the link below. Its own name does not fit the pattern, so it must not appear
    // in the list either.
    png("elsewhere.png");
    std::vector<std::string> listed;
    for (const Case& c : cases) {
        std::string path = at(c.name);
        switch (c.kind) {
            case Case::Png: png(c.name); break;
            case Case::Text: text(c.name); break;
            case Case::HugePng: png(c.name, "crafted/huge_header.png"); break;
            case Case::LinkToPng: fs::create_symlink(at("elsewhere.png"), path); break;
            case Case::Folder: fs::create_directory(path); break;
        }
        // The accepted rows stand in the table by rising number, so the expected list is already
        // in the order Photos() returns.
        if (c.listed) listed.push_back(path);
    }
    EXPECT_EQ(PhotoBooth::Photos(), listed) << "oldest first";
    // Nor is any of the others deleted when asked to.
    for (const Case& c : cases) {
        if (c.listed) continue;
        SCOPED_TRACE(c.name);
        // Delete() applies the same limits as the listing, so a path the gallery would not show
        // cannot be removed through it.
        EXPECT_FALSE(PhotoBooth::Delete(at(c.name)));
        // symlink_status looks at the link itself; a plain exists() would follow it and report on
        // the target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(at(c.name))));
    }
    // Refusing the link must also leave the picture behind it unchanged.
    EXPECT_EQ(read(at("elsewhere.png")), read(testkit::sourceDir() + "/tests/fixtures/dot8.png"));
    EXPECT_TRUE(PhotoBooth::Delete(listed[0]));
    EXPECT_FALSE(fs::exists(listed[0]));
}

// 2147483647 is the largest 32-bit signed int, so the next number shows whether counting uses a
// wider type. It must go on to 2147483648 and not wrap to a negative number.
TEST_F(PhotoFiles, NumbersGoOnPastTheLargestIntAndNoPhotoTakesTheNameOfAnotherFile) {
    std::string last = png("Sorvane_2147483647.png");
    std::string before = read(last);
    // Entries in braces are evaluated from left to right, so the three saves get rising numbers in
    // this order.
    std::vector<std::string> saved = {save(), save(), save()};
    EXPECT_EQ(saved, (std::vector<std::string>{at("Sorvane_2147483648.png"), at("Sorvane_2147483649.png"),
                                               at("Sorvane_2147483650.png")}));
    EXPECT_EQ(read(last), before);
    std::vector<std::string> all{last};
    all.insert(all.end(), saved.begin(), saved.end());
    EXPECT_EQ(PhotoBooth::Photos(), all);

    // A file the gallery does not take still keeps its name: the photo goes to the next one.
    std::string notes = text("Sorvane_2147483651.png");
    // The text file holds 2147483651, so the photo takes 2147483652 and the notes stay as they
    // were.
    EXPECT_EQ(save(), at("Sorvane_2147483652.png"));
    EXPECT_EQ(read(notes), "a person's notes");
}

// 9223372036854775807 is the largest signed 64-bit number, so nothing can follow it. Saving
// returns an empty path and leaves one trace line, and the last photo keeps its contents and its
// place in the gallery.
TEST_F(PhotoFiles, PastTheLastNumberThereIsNoPhotoRatherThanOneThatWraps) {
    std::string last = png("Sorvane_9223372036854775807.png");
    std::string before = read(last);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(trace("photo"), std::vector<std::string>{"could not save: no photo number is left"});
    EXPECT_EQ(PhotoBooth::Photos(), std::vector<std::string>{last});
    EXPECT_EQ(read(last), before);
}

// A leftover is swept when it is a regular file named as a photo, then the temporary marker, then
// eight characters. The kept files each break one part of that.
TEST_F(PhotoFiles, TheLaunchSweepsOnlyThePhotoFoldersTemporaryFilesOfOurs) {
    std::string ours = at("Sorvane_003.png.sorvane.tmp.Ab3dE9x2");
    std::ofstream(ours) << "half a photo";
    // In turn these have a different ending, a front part that is no photo name, and a suffix of
    // six characters instead of eight.
    std::vector<std::string> kept = {text("Sorvane_003.png.part"), text("holiday.jpg.sorvane.tmp.Ab3dE9x2"),
                                     text("Sorvane_003.png.sorvane.tmp.keepme")};
    // The name fits the pattern exactly, but it is a link, so the sweep must leave both it and its
    // target.
    fs::create_symlink(at("Sorvane_003.png.part"), at("Sorvane_004.png.sorvane.tmp.Ab3dE9x2"));
    kept.push_back(at("Sorvane_004.png.sorvane.tmp.Ab3dE9x2"));
    AppDelegate app;
    // The sweep is part of the normal launch, so the test goes through the application's own
    // start.
    app.applicationDidFinishLaunching();
    EXPECT_FALSE(fs::exists(ours));
    for (const std::string& k : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(k))) << k;
}

}  // namespace

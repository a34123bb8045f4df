// The property-list reader and the inflater behind embedded particle pictures, on broken input.
#include <gtest/gtest.h>

#include "base/Plist.h"

using namespace engine;

namespace {

// Both functions under test report failure through an empty result: parsePlist can also give a
// reason, and inflateData takes an optional limit on its output.
TEST(PlistTest, BrokenTextIsRefusedWithAReasonNeverReadPastItsEnd) {
    const char* cases[] = {"<>", "<dict>< a>", "<plist><dict><key>a</key><>", "<plist><dict><key>a</key></>", "<dict><key>a",
                           "<dict><key>a</key><real>1", "<dict><key>a</key><dict><array>", "<", "<dict", ""};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string why;
        EXPECT_FALSE(parsePlist(text, &why));
        EXPECT_FALSE(why.empty());
    }
    auto good = parsePlist("<plist><dict><key>a</key><real>1.5</real><key>b</key><true/></dict></plist>");
    ASSERT_TRUE(good);
    // number() also reads a boolean, with true giving 1.
    EXPECT_FLOAT_EQ(good->number("a"), 1.5f);
    EXPECT_FLOAT_EQ(good->number("b"), 1);
}

TEST(PlistTest, InflatingStopsAtTheCap) {
    // The embedded fixture's picture: an 8 x 8 PNG, gzipped.
    auto gz = decodeBase64(
        "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0hwgzMEGJI/w7+sGUvyeLo4hFbeSf/gzGPTwsDK0bP3PeNYy9ThQisHT1c9lnVNCEwAxwz0aSAAAAA==");
    ASSERT_TRUE(gz);
    auto whole = inflateData(*gz);
    ASSERT_TRUE(whole);
    // A PNG file starts with one non-letter byte, so the letters are at index 1 to 3.
    EXPECT_EQ(whole->substr(1, 3), "PNG");
    EXPECT_TRUE(inflateData(*gz, whole->size()));
    // The cap is inclusive: an output of exactly that size passes, while one byte less refuses the
    // whole result instead of cutting it short.
    EXPECT_FALSE(inflateData(*gz, whole->size() - 1));
    // The last input is valid data cut after 20 bytes; an unfinished stream is a failure too.
    for (const std::string& bad : {std::string("\x78\x9c\xff\xff\xff", 5), std::string(), gz->substr(0, 20)})
        EXPECT_FALSE(inflateData(bad));
}

}  // namespace

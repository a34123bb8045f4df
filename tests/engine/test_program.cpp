// The program's options and replay files: good input and clear errors.
#include <gtest/gtest.h>

#include "Options.h"
#include "Replay.h"

using namespace platform;

namespace {

// Two parsers are checked here, one for the argument list and one for the text of a replay file.
// Both return an empty optional on bad input and put the message in a string passed by the caller,
// so each test asserts the result before reading through it. The failure tests compare only
// fragments of the messages, which leaves the rest of the wording free.
TEST(Options, GoodArgumentsAreTaken) {
    std::string err;
    // --trace takes an optional file name. Here another option follows it, so the name stays
    // empty; further down, t.log follows and is taken as the name.
    auto o = parseOptions({"--headless", "--seconds", "12.5", "--replay", "r.txt", "--trace", "--settings", "s.txt",
                           "--lang", "FR", "--seed", "7", "--screenshot", "3.5:a.png", "--window", "600x800"},
                          err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(*o->seconds, 12.5);
    EXPECT_EQ(o->replayFile, "r.txt");
    EXPECT_TRUE(o->trace);
    EXPECT_EQ(o->traceFile, "");
    // The language was given as FR and is stored in lower case.
    EXPECT_EQ(o->lang, "fr");
    EXPECT_EQ(*o->seed, 7u);
    ASSERT_EQ(o->screenshots.size(), 1u);
    EXPECT_DOUBLE_EQ(o->screenshots[0].time, 3.5);
    EXPECT_EQ(o->screenshots[0].path, "a.png");
    EXPECT_EQ(o->windowWidth, 600);
    // Exactly 3600 is still accepted, for the run length and for a screenshot time alike.
    auto longest = parseOptions({"--seconds", "3600", "--screenshot", "3600:b.png"}, err);
    ASSERT_TRUE(longest) << err;
    EXPECT_DOUBLE_EQ(*longest->seconds, 3600);
    EXPECT_NE(usage().find("at most 3600"), std::string::npos) << "the limit is in the help";
    auto withFile = parseOptions({"--trace", "t.log", "--headless"}, err);
    ASSERT_TRUE(withFile);
    EXPECT_EQ(withFile->traceFile, "t.log");
}

TEST(Options, BadArgumentsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "unknown option"},       {{"--seconds"}, "needs a value"},
        {{"--seconds", "soon"}, "--seconds"},  {{"--seconds", "-1"}, "--seconds"},
        {{"--lang", "french"}, "--lang"},      {{"--seed", "1.5"}, "--seed"},
        {{"--screenshot", "a.png"}, "T:PATH"}, {{"--window", "big"}, "--window"},
        {{"--window", "0x10"}, "--window"},
        // Numbers no run could reach, which would have idled for ever: refused, with the limit.
        {{"--seconds", "1e999"}, "at most 3600"}, {{"--seconds", "inf"}, "at most 3600"},
        {{"--seconds", "nan"}, "at most 3600"},   {{"--seconds", "-0.5"}, "at most 3600"},
        {{"--seconds", "3600.5"}, "at most 3600"}, {{"--seconds", "1e9"}, "at most 3600"},
        {{"--screenshot", "1e999:a.png"}, "at most 3600"}, {{"--screenshot", "nan:a.png"}, "T:PATH"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the previous one cannot satisfy the
        // check.
        std::string err;
        EXPECT_FALSE(parseOptions(c.args, err)) << c.args[0];
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
}

// A run counts as the player's own only without --headless, --seconds, --replay, --screenshot and
// --settings, and each of these alone is enough to rule it out. The second case shows that the
// other options do not matter, even all together.
TEST(Options, OnlyAPlainInteractiveRunPlaysOnThePlayersOwnSettings) {
    struct Case {
        std::vector<std::string> args;
        bool own;
    } cases[] = {
        {{}, true},
        {{"--fixed-step", "--window", "600x800", "--lang", "fr", "--seed", "3", "--verbose", "--trace"}, true},
        {{"--headless"}, false},
        {{"--seconds", "6"}, false},
        {{"--replay", "r.txt"}, false},
        {{"--screenshot", "5:shot.png"}, false},
        {{"--settings", "mine.txt"}, false},  // the file named, not the player's default one
    };
    for (const Case& c : cases) {
        std::string err;
        auto o = parseOptions(c.args, err);
        ASSERT_TRUE(o) << err;
        // The first case has no arguments, so args[0] may not be read for it.
        EXPECT_EQ(playsOnThePlayersOwnSettings(*o), c.own) << (c.args.empty() ? "no options" : c.args[0]);
    }
}

TEST(Replay, LinesAreParsedWithCommentsAndFingers) {
    std::string err;
    auto ev = parseReplay("# a tap\n2.50 down 230 400\n2.60 move 230 420 # drag\n\n2.70 up 230 420 1\n9 back\n", err);
    ASSERT_TRUE(ev) << err;
    ASSERT_EQ(ev->size(), 4u);
    EXPECT_EQ((*ev)[0].kind, ReplayEvent::Kind::Down);
    EXPECT_DOUBLE_EQ((*ev)[0].time, 2.5);
    EXPECT_FLOAT_EQ((*ev)[1].y, 420);
    EXPECT_EQ((*ev)[2].finger, 1);
    EXPECT_EQ((*ev)[3].kind, ReplayEvent::Kind::Back);
    EXPECT_EQ((*ev)[3].line, 6);
}

TEST(Replay, ABadLineNamesItsNumber) {
    // The texts holding a NUL need their explicit lengths, 14 and 12. Without them the string
    // would end at the NUL, and the second would become "1 down 1 2", a good line. The first
    // literal is split after \0 because a digit straight after it would be read as part of the
    // escape. Times may not run backwards either, as in the text with 2 followed by 1.
    const std::string bad[] = {"1 down 1\n", "x down 1 2\n", "1 jump 1 2\n", "2 down 1 2\n1 up 1 2\n", "1 back now\n",
                               "1 down a b\n", "1 down 1 2 12\n", "-1 down 1 2\n",
                               // A NUL-led time, a time that would idle for hours, a move far off the window,
                               // numbers that are no numbers, a line no editor makes.
                               std::string("\0" "2.5 down 1 2\n", 14), std::string("1 down 1 2\0\n", 12),
                               "999999999 back\n", "1 move 1e8 5\n", "1 down 5 -1e8\n", "nan back\n", "1 down inf 2\n",
                               "1e999 back\n", "1 down 1 2 nan\n", "1 down 1 " + std::string(5000, '2') + "\n"};
    for (const std::string& text : bad) {
        std::string err;
        EXPECT_FALSE(parseReplay("# header\n" + text, err)) << text;
        EXPECT_EQ(err.rfind("replay line ", 0), 0u) << err;
        // The text with 5000 digits is the one that tests this; a message quoting it whole would
        // fail.
        EXPECT_LT(err.size(), 200u) << "a long line is shown only in part";
    }
    std::string err;
    // The largest accepted time and coordinates at both ends of the allowed range, so the limits
    // themselves are valid.
    EXPECT_TRUE(parseReplay("3600 down -10000 10000\n", err)) << err;
    // The first line is good, so the message must name the second, where the unknown word stands.
    parseReplay("1 down 1 2\n2 sideways 1 2\n", err);
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
}

}  // namespace

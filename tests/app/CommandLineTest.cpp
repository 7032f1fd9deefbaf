/*
 * Checks that a command line becomes either a set of options or an error of one line. A helper
 * turns a plain list of words into the argc and argv that the parser takes. The tests then read
 * back a line with many options at once, the default frame size, and a table of lines that must be
 * refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace satchel {
namespace {

Result<Options> Parse(std::vector<std::string> args) {
    // Takes the place of the program's name, which main receives as its first argument.
    args.insert(args.begin(), "satchel");
    std::vector<char*> argv;
    argv.reserve(args.size());
    // The pointers lead into this function's own copy of the strings, so they hold only until it
    // returns. The insertion has to come first, because it can move the strings.
    for (auto& a : args) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    // Flags that take no value stand directly before options that do, such as --headless before
    // --frames, so a flag that swallowed the next word would spoil a later check.
    Result<Options> parsed = Parse({"--data-dir",   "d",
                                    "--seed",       "7",
                                    "--scene",      "Expedition01",
                                    "--headless",   "--frames",
                                    "30",           "--screenshot",
                                    "s.png",        "--input",
                                    "i.txt",        "--autoplay",
                                    "--days",       "3",
                                    "--careless",   "--check-data",
                                    "--play-story", "x.json",
                                    "--size",       "2400x1080"});
    // Stops the test on a refused line, before the value is read.
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const Options* o = &parsed.Value();
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->scene, "Expedition01");
    EXPECT_TRUE(o->headless && o->autoplay && o->careless && o->checkData);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->days, 3);
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->input, "i.txt");
    EXPECT_EQ(o->playStory, "x.json");
    EXPECT_EQ(o->width, 2400);
    EXPECT_EQ(o->height, 1080);
}

TEST(CommandLineTest, TheFrameIs1280By720UnlessASizeIsGiven) {
    Result<Options> parsed = Parse({"--headless"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Value().width, 1280);
    EXPECT_EQ(parsed.Value().height, 720);
}

TEST(CommandLineTest, BadCommandLinesGiveOneLine) {
    // The number options are tried with a missing value, with a word, and with values out of
    // range: -1 frames, 0 days, a seed of -3. The sizes lack a height, have a zero side, carry a
    // third number or are too wide.
    const std::vector<std::vector<std::string>> bad = {{"--bogus"},
                                                       {"--frames"},
                                                       {"--frames", "ten"},
                                                       {"--seed", "-3"},
                                                       {"--frames", "-1"},
                                                       {"--days", "0"},
                                                       {"--data-dir", ""},
                                                       {"--play-story", ""},
                                                       {"--input", ""},
                                                       {"--scene", ""},
                                                       {"--screenshot", ""},
                                                       {"--size", "1280"},
                                                       {"--size", "0x720"},
                                                       {"--size", "1280x"},
                                                       {"--size", "1280x720x2"},
                                                       {"--size", "99999x720"}};
    for (const auto& args : bad) {
        Result<Options> parsed = Parse(args);
        EXPECT_FALSE(parsed.Ok());
        EXPECT_FALSE(parsed.Error().empty());
        // A newline at the very end would fail as well, so the message has to come without one.
        EXPECT_EQ(parsed.Error().find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace satchel

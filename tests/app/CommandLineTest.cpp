#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace satchel {
namespace {

Result<Options> Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "satchel");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    Result<Options> parsed =
        Parse({"--data-dir", "d", "--seed", "7", "--scene", "Expedition01", "--headless",
               "--frames", "30", "--screenshot", "s.png", "--input", "i.txt", "--autoplay",
               "--check-data", "--play-story", "x.json"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const Options* o = &parsed.Value();
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->scene, "Expedition01");
    EXPECT_TRUE(o->headless && o->autoplay && o->checkData);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->input, "i.txt");
    EXPECT_EQ(o->playStory, "x.json");
}

TEST(CommandLineTest, BadCommandLinesGiveOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},        {"--frames"},        {"--frames", "ten"},  {"--seed", "-3"},
        {"--frames", "-1"}, {"--data-dir", ""},  {"--play-story", ""}, {"--input", ""},
        {"--scene", ""},    {"--screenshot", ""}};
    for (const auto& args : bad) {
        Result<Options> parsed = Parse(args);
        EXPECT_FALSE(parsed.Ok());
        EXPECT_FALSE(parsed.Error().empty());
        EXPECT_EQ(parsed.Error().find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace satchel

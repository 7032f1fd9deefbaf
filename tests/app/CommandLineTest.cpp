#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace satchel {
namespace {

std::optional<Options> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "satchel");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    auto o = Parse({"--data-dir", "d", "--seed", "7", "--scene", "Expedition01", "--headless",
                    "--frames", "30", "--screenshot", "s.png", "--input", "i.txt", "--autoplay",
                    "--check-data", "--play-story", "x.json", "--size", "2400x1080"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->scene, "Expedition01");
    EXPECT_TRUE(o->headless && o->autoplay && o->checkData);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->input, "i.txt");
    EXPECT_EQ(o->playStory, "x.json");
    EXPECT_EQ(o->width, 2400);
    EXPECT_EQ(o->height, 1080);
}

TEST(CommandLineTest, TheFrameIs1280By720UnlessASizeIsGiven) {
    std::string error;
    auto o = Parse({"--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 1280);
    EXPECT_EQ(o->height, 720);
}

TEST(CommandLineTest, BadCommandLinesGiveOneLine) {
    const std::vector<std::vector<std::string>> bad = {{"--bogus"},
                                                       {"--frames"},
                                                       {"--frames", "ten"},
                                                       {"--seed", "-3"},
                                                       {"--frames", "-1"},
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
        std::string error;
        EXPECT_FALSE(Parse(args, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace satchel

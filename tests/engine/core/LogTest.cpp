/*
 * Checks what reaches the log file, how lines are silenced and how colour tags are turned into
 * console text. Reopening a path moves the earlier run to a second file ending in .1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"

namespace satchel {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LogTest, FileKeepsRawLinesWithLevelPrefixesAndThePreviousRun) {
    ResetEngineState();
    auto dir = std::filesystem::temp_directory_path() / "satchel-log-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path = (dir / "satchel.log").string();
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Info("first run");
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Info("<color=red>[ItemGrid]</color> 放置");
    Log::Warning("careful");
    Log::Error("broken");
    // Closed before reading, so that every line has reached the disk.
    Log::CloseFile();
    EXPECT_EQ(ReadFile(path), "I <color=red>[ItemGrid]</color> 放置\nW careful\nE broken\n");
    EXPECT_EQ(ReadFile(path + ".1"), "I first run\n");
    EXPECT_TRUE(Log::Contains("careful", LogLevel::Warning));
    EXPECT_FALSE(Log::Contains("careful", LogLevel::Error));
    std::filesystem::remove_all(dir);
}

TEST(LogTest, ASilenceDropsLinesUntilTheLastOneEnds) {
    ResetEngineState();
    {
        Log::Silence outer;
        {
            Log::Silence inner;
            Log::Error("dry run");
        }
        // The inner silence has ended but the outer one still holds, so silences must be counted;
        // a plain flag would let this line through.
        Log::Warning("still dry");
    }
    Log::Info("heard");
    EXPECT_FALSE(Log::ContainsAny("dry"));
    EXPECT_TRUE(Log::Contains("heard"));
}

TEST(LogTest, ConsoleFormsStripOrColourTheTags) {
    // Known tags go, while the unknown <z> stays as text.
    EXPECT_EQ(Log::StripTags("<color=red>[Tag]</color> <b>x</b> <size=120%>y</size> <z>"),
              "[Tag] x y <z>");
    EXPECT_EQ(Log::ToAnsi("<color=red>a</color>b"), "\x1b[31ma\x1b[0mb");
    // The hex pairs FF, 80 and 00 become 255, 128 and 0 in a 24-bit colour code.
    EXPECT_EQ(Log::ToAnsi("<color=#FF8000>a</color>"), "\x1b[38;2;255;128;0ma\x1b[0m");
}

}  // namespace
}  // namespace satchel

/*
 * Checks how the data folder is chosen, created, refused and installed. The choice depends on
 * process-wide environment variables, so the fixture records them before each test and restores
 * them after, while the tests set their own values in between. Locate is tested for the choice
 * alone; Open is tested against real temporary folders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Keeps the variables that choose the data folder and puts them back after each test.
class DataFolderTest : public ::testing::Test {
protected:
    static constexpr const char* Variables[] = {"SATCHEL_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    DataFolderTest() {
        for (const char* name : Variables) {
            // Copied into a std::string because the pointer from getenv may stop being valid once
            // the variable is changed. A variable that is unset gets no entry in the map.
            if (const char* value = std::getenv(name)) saved[name] = value;
        }
    }
    ~DataFolderTest() override {
        // Clearing all three first matters for variables that were unset before the test: they
        // have no entry in `saved`, so the second loop would leave the test's value behind.
        for (const char* name : Variables) SetVariable(name, nullptr);
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    }

    static void SetVariable(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    std::map<std::string, std::string> saved;
};

TEST_F(DataFolderTest, OptionThenVariablesThenHomeChooseTheFolder) {
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> option;
        const char* satchelDataDir;
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path expected;
    };
    // Going down the rows, the stronger sources drop out one by one, so each next source gets to
    // decide. An empty option or variable counts as not given, and a relative XDG_DATA_HOME is
    // passed over in favour of HOME. A relative option is still used: "saves/../data" is joined to
    // the current folder and its ".." resolved, giving <current>/data.
    const Case cases[] = {
        {"option wins", "/opt/data", "/env/data", "/xdg", "/home/ann", "/opt/data"},
        {"satchel variable", std::nullopt, "/env/data", "/xdg", "/home/ann", "/env/data"},
        {"xdg data home", std::nullopt, nullptr, "/xdg", "/home/ann", "/xdg/satchel"},
        {"empty variables are unset", "", "", "", "/home/ann", "/home/ann/.local/share/satchel"},
        {"relative xdg is ignored", std::nullopt, nullptr, "xdg", "/home/ann",
         "/home/ann/.local/share/satchel"},
        {"home", std::nullopt, nullptr, nullptr, "/home/ann", "/home/ann/.local/share/satchel"},
        {"relative option is made absolute", "saves/../data", nullptr, nullptr, "/home/ann",
         std::filesystem::current_path() / "data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three are set in each round, null meaning unset, so nothing carries over from the
        // previous row.
        SetVariable("SATCHEL_DATA_DIR", c.satchelDataDir);
        SetVariable("XDG_DATA_HOME", c.xdgDataHome);
        SetVariable("HOME", c.home);
        Result<std::filesystem::path> located = DataFolder::Locate(c.option);
        ASSERT_TRUE(located.Ok()) << located.Error();
        EXPECT_EQ(located.Value(), c.expected);
    }
}

TEST_F(DataFolderTest, OpenCreatesAMissingFolder) {
    TemporaryFolder temporary;
    // This variable outranks XDG_DATA_HOME, so a value from the surrounding environment would
    // otherwise decide the folder.
    SetVariable("SATCHEL_DATA_DIR", nullptr);
    SetVariable("XDG_DATA_HOME", temporary.Path().c_str());
    Result<DataFolder> folder = DataFolder::Open(std::nullopt);
    ASSERT_TRUE(folder.Ok()) << folder.Error();
    EXPECT_TRUE(std::filesystem::is_directory(temporary / "satchel"));
    EXPECT_EQ(folder.Value().PathOf("game-save.json"), temporary / "satchel" / "game-save.json");
}

TEST_F(DataFolderTest, OpenRefusesAFileInThePlaceOfTheFolder) {
    TemporaryFolder temporary;
    ASSERT_TRUE(Files::WriteAll(temporary / "taken", "not a folder").Ok());
    Result<DataFolder> folder = DataFolder::Open(temporary / "taken");
    ASSERT_FALSE(folder.Ok());
    // The message starts the reason after the full path and a colon, so the user can see which
    // path was refused.
    EXPECT_THAT(folder.Error(), HasSubstr((temporary / "taken").string() + ": "));
    // Refusing must not cost the user the file: its content is still there afterwards.
    EXPECT_EQ(Files::ReadAll(temporary / "taken").Value(), "not a folder");
}

TEST_F(DataFolderTest, InstalledFolderIsTheOneTheGameUses) {
    TemporaryFolder temporary;
    Result<DataFolder> folder = DataFolder::Open(temporary.Path());
    ASSERT_TRUE(folder.Ok()) << folder.Error();
    DataFolder::Install(folder.Value());
    EXPECT_EQ(DataFolder::Current().PathOf("unsafe-save.json"), temporary / "unsafe-save.json");
}

}  // namespace
}  // namespace satchel

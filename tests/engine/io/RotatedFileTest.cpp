#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/RotatedFile.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Accepts only copies that hold a complete save, marked by a closing brace.
Status CompleteSave(const std::string& bytes, const std::filesystem::path& source) {
    if (bytes.ends_with("}")) return {};
    return Failure{source.string() + ": truncated"};
}

std::string Read(const std::filesystem::path& path) {
    Result<std::string> bytes = Files::ReadAll(path);
    return bytes.Ok() ? bytes.Value() : "<" + bytes.Error() + ">";
}

class RotatedFileTest : public ::testing::Test {
protected:
    void SaveVersions(std::initializer_list<const char*> versions) {
        for (const char* version : versions) ASSERT_TRUE(save.Save(version).Ok());
    }

    TemporaryFolder folder;
    RotatedFile save{folder / "game-save.json"};
};

TEST_F(RotatedFileTest, KeepsTheTwoPreviousVersions) {
    SaveVersions({"{1}", "{2}", "{3}", "{4}"});
    EXPECT_EQ(Read(save.VersionPath(0)), "{4}");
    EXPECT_EQ(Read(save.VersionPath(1)), "{3}");
    EXPECT_EQ(Read(save.VersionPath(2)), "{2}");
    EXPECT_FALSE(Files::Exists(save.VersionPath(3)));
    EXPECT_EQ(save.VersionPath(1).filename(), "game-save.json.1");
}

TEST_F(RotatedFileTest, LoadsTheNewestCopyWithoutWarning) {
    SaveVersions({"{1}", "{2}"});
    Result<LoadedVersion> loaded = save.Load(CompleteSave);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded.Value().bytes, "{2}");
    EXPECT_EQ(loaded.Value().age, 0);
    EXPECT_THAT(loaded.Value().warning, IsEmpty());
}

TEST_F(RotatedFileTest, FallsBackToTheNewestUsableCopyWithAWarning) {
    struct Case {
        const char* name;
        const char* newest;  // nullptr: the file is missing
        const char* previous;
        int expectedAge;
        const char* expectedBytes;
    };
    const Case cases[] = {
        {"newest truncated", "{3", "{2}", 1, "{2}"},
        {"newest missing", nullptr, "{2}", 1, "{2}"},
        {"two copies truncated", "{3", "{2", 2, "{1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(save.Remove().Ok());
        SaveVersions({"{1}", c.previous, c.newest ? c.newest : "{3}"});
        if (!c.newest) {
            ASSERT_TRUE(Files::Remove(save.Path()).Ok());
        }

        Result<LoadedVersion> loaded = save.Load(CompleteSave);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        EXPECT_EQ(loaded.Value().bytes, c.expectedBytes);
        EXPECT_EQ(loaded.Value().age, c.expectedAge);
        EXPECT_THAT(loaded.Value().warning,
                    AllOf(HasSubstr(save.VersionPath(c.expectedAge).string()),
                          HasSubstr(save.Path().string() + ": ")));
    }
}

TEST_F(RotatedFileTest, FailsWhenNoCopyIsUsable) {
    SaveVersions({"{1", "{2", "{3"});
    Result<LoadedVersion> loaded = save.Load(CompleteSave);
    ASSERT_FALSE(loaded.Ok());
    EXPECT_THAT(loaded.Error(), AllOf(HasSubstr("game-save.json: truncated"),
                                      HasSubstr("game-save.json.1: truncated"),
                                      HasSubstr("game-save.json.2: truncated")));
}

TEST_F(RotatedFileTest, RemoveDeletesEveryCopy) {
    EXPECT_FALSE(save.Exists());
    SaveVersions({"{1}", "{2}", "{3}"});
    ASSERT_TRUE(Files::Remove(save.Path()).Ok());
    ASSERT_TRUE(Files::Remove(save.VersionPath(1)).Ok());
    EXPECT_TRUE(save.Exists());
    ASSERT_TRUE(save.Remove().Ok());
    EXPECT_FALSE(save.Exists());
}

TEST_F(RotatedFileTest, SavingAfterACopyWasLostStillRotates) {
    SaveVersions({"{1}", "{2}"});
    ASSERT_TRUE(Files::Remove(save.Path()).Ok());
    SaveVersions({"{3}"});
    EXPECT_EQ(Read(save.VersionPath(0)), "{3}");
    EXPECT_FALSE(Files::Exists(save.VersionPath(1)));
    EXPECT_EQ(Read(save.VersionPath(2)), "{1}");
}

}  // namespace
}  // namespace satchel

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/PendingWrite.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

std::string Read(const std::filesystem::path& path) {
    Result<std::string> bytes = Files::ReadAll(path);
    EXPECT_TRUE(bytes.Ok()) << bytes.Error();
    return bytes.Ok() ? bytes.Value() : std::string();
}

TEST(FilesTest, WriteReplacesTheWholeFile) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "page.json";
    const char raw[] = "保险箱\0\n\xff end";
    const std::string bytes(raw, sizeof raw - 1);
    ASSERT_TRUE(Files::WriteAll(file, "a much longer earlier content").Ok());
    ASSERT_TRUE(Files::WriteAll(file, bytes).Ok());
    EXPECT_EQ(Read(file), bytes);
    EXPECT_FALSE(Files::Exists(PendingWrite::TemporaryPathFor(file)));
}

TEST(FilesTest, CrashBeforeTheRenameLeavesTheOldFileIntact) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "game-save.json";
    ASSERT_TRUE(Files::WriteAll(file, "old save").Ok());
    {
        Result<PendingWrite> write = PendingWrite::Prepare(file, "new save");
        ASSERT_TRUE(write.Ok()) << write.Error();
        // The new bytes wait beside the file; the file itself is untouched.
        EXPECT_EQ(Read(write.Value().TemporaryPath()), "new save");
        EXPECT_EQ(Read(file), "old save");
    }
    EXPECT_EQ(Read(file), "old save");
    EXPECT_FALSE(Files::Exists(PendingWrite::TemporaryPathFor(file)));
}

TEST(FilesTest, CommitPutsTheNewBytesInPlace) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "game-save.json";
    ASSERT_TRUE(Files::WriteAll(file, "old save").Ok());
    Result<PendingWrite> write = PendingWrite::Prepare(file, "new save");
    ASSERT_TRUE(write.Ok()) << write.Error();
    ASSERT_TRUE(write.Value().Commit().Ok());
    EXPECT_EQ(Read(file), "new save");
    EXPECT_FALSE(Files::Exists(write.Value().TemporaryPath()));
    EXPECT_FALSE(write.Value().Commit().Ok());
}

TEST(FilesTest, LeftoverFromACrashedWriteDoesNotDisturbTheNextOne) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "game-save.json";
    ASSERT_TRUE(Files::WriteAll(file, "old save").Ok());
    const std::filesystem::path leftover = PendingWrite::TemporaryPathFor(file);
    ASSERT_TRUE(Files::WriteAll(leftover, "half a new sa").Ok());
    ASSERT_TRUE(Files::WriteAll(file, "new save").Ok());
    EXPECT_EQ(Read(file), "new save");
    EXPECT_FALSE(Files::Exists(leftover));
}

TEST(FilesTest, FailuresNameTheFileAndTheReason) {
    TemporaryFolder folder;
    const std::filesystem::path missing = folder / "missing.json";
    EXPECT_THAT(Files::ReadAll(missing).Error(),
                AllOf(HasSubstr(missing.string()), HasSubstr("No such file or directory")));
    EXPECT_THAT(Files::ReadAll(folder.Path()).Error(),
                AllOf(HasSubstr(folder.Path().string()), HasSubstr("Is a directory")));
    const std::filesystem::path unwritable = folder / "no-such-folder" / "page.json";
    EXPECT_THAT(Files::WriteAll(unwritable, "x").Error(),
                AllOf(HasSubstr(unwritable.string()), HasSubstr("No such file or directory")));
}

TEST(FilesTest, RemoveDeletesTheFileAndAcceptsAMissingOne) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "game-save.json";
    ASSERT_TRUE(Files::WriteAll(file, "save").Ok());
    EXPECT_TRUE(Files::Remove(file).Ok());
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Remove(file).Ok());
}

}  // namespace
}  // namespace satchel

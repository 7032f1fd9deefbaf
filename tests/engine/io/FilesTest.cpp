/*
 * Checks that files are replaced whole or not at all. A PendingWrite puts the new bytes in a
 * temporary file beside the target, and Commit moves them into place; dropping it without a
 * commit, or clearing leftovers after a kill, must leave the target as it was. The tests count
 * folder entries as well as reading contents, because a stray temporary file would not show in the
 * target's bytes.
 */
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
    // The failure is already recorded by the EXPECT; the empty string lets the calling test go on
    // instead of asking a failed Result for its value.
    return bytes.Ok() ? bytes.Value() : std::string();
}

// Counts the direct entries of the folder under whatever name they have, so a forgotten temporary
// file raises the number.
long EntriesIn(const TemporaryFolder& folder) {
    return std::distance(std::filesystem::directory_iterator(folder.Path()),
                         std::filesystem::directory_iterator());
}

TEST(FilesTest, WriteReplacesTheWholeFile) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "page.json";
    // A zero byte, a newline and 0xff, which is not valid UTF-8, show that bytes are written
    // untranslated. The space after \xff ends the escape; without it the "e" of "end" would be
    // read as another hex digit.
    const char raw[] = "保险箱\0\n\xff end";
    // The explicit length keeps the embedded zero byte, where a string built from the pointer
    // would stop; - 1 drops the terminator.
    const std::string bytes(raw, sizeof raw - 1);
    // Longer than the second content, so any old tail left after the overwrite would show.
    ASSERT_TRUE(Files::WriteAll(file, "a much longer earlier content").Ok());
    ASSERT_TRUE(Files::WriteAll(file, bytes).Ok());
    EXPECT_EQ(Read(file), bytes);
    EXPECT_EQ(EntriesIn(folder), 1);
}

TEST(FilesTest, CrashBeforeTheRenameLeavesTheOldFileIntact) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "game-save.json";
    ASSERT_TRUE(Files::WriteAll(file, "old save").Ok());
    {
        // Prepared but never committed: leaving the block destroys the write, which must take its
        // temporary file along.
        Result<PendingWrite> write = PendingWrite::Prepare(file, "new save");
        ASSERT_TRUE(write.Ok()) << write.Error();
        // The new bytes wait beside the file; the file itself is untouched.
        EXPECT_EQ(Read(write.Value().TemporaryPath()), "new save");
        EXPECT_EQ(Read(file), "old save");
    }
    EXPECT_EQ(Read(file), "old save");
    EXPECT_EQ(EntriesIn(folder), 1);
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
    // A write can be committed once; its temporary file is gone, so a second try reports failure.
    EXPECT_FALSE(write.Value().Commit().Ok());
}

TEST(FilesTest, TwoPendingWritesOfOneFileUseTemporaryFilesOfTheirOwn) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "game-save.json";
    Result<PendingWrite> first = PendingWrite::Prepare(file, "first");
    Result<PendingWrite> second = PendingWrite::Prepare(file, "second");
    ASSERT_TRUE(first.Ok() && second.Ok());
    EXPECT_NE(first.Value().TemporaryPath(), second.Value().TemporaryPath());
    EXPECT_EQ(Read(first.Value().TemporaryPath()), "first");
    // Committed in the reverse of the order they were prepared: the last commit decides the
    // content, hence "first" at the end.
    ASSERT_TRUE(second.Value().Commit().Ok());
    ASSERT_TRUE(first.Value().Commit().Ok());
    EXPECT_EQ(Read(file), "first");
}

TEST(FilesTest, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder / "game-save.json";
    ASSERT_TRUE(Files::WriteAll(file, "save").Ok());
    ASSERT_TRUE(Files::WriteAll(folder / "notes.tmp", "mine").Ok());
    // Close to a temporary name but not one made by PendingWrite, so it has to survive the
    // cleanup, as does notes.tmp.
    ASSERT_TRUE(Files::WriteAll(folder / "game-save.json.1.tmp", "mine too").Ok());
    // The object stays alive through the checks, so its destructor has not removed the file, just
    // as after a killed process.
    Result<PendingWrite> killed = PendingWrite::Prepare(file, "half a new sa");
    ASSERT_TRUE(killed.Ok());
    std::filesystem::path leftover = killed.Value().TemporaryPath();

    PendingWrite::RemoveLeftovers(folder.Path());
    EXPECT_FALSE(Files::Exists(leftover));
    // The save and the two foreign .tmp files remain.
    EXPECT_EQ(EntriesIn(folder), 3);
}

TEST(FilesTest, FailuresNameTheFileAndTheReason) {
    TemporaryFolder folder;
    const std::filesystem::path missing = folder / "missing.json";
    EXPECT_THAT(Files::ReadAll(missing).Error(),
                AllOf(HasSubstr(missing.string()), HasSubstr("No such file or directory")));
    EXPECT_THAT(Files::ReadAll(folder.Path()).Error(),
                AllOf(HasSubstr(folder.Path().string()), HasSubstr("Is a directory")));
    // WriteAll does not create missing parent folders. The error names the requested file, not the
    // temporary one.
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
    // Removing is about the end state, so a file that is already gone counts as success.
    EXPECT_TRUE(Files::Remove(file).Ok());
}

}  // namespace
}  // namespace satchel

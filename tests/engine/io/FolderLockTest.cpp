/*
 * Checks that a data folder has one holder at a time and that a refusal explains itself. The lock
 * lives as long as the FolderLock object, so scope decides when the folder is free again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/io/FolderLock.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

TEST(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TemporaryFolder folder;
    {
        Result<FolderLock> first = FolderLock::Acquire(folder.Path());
        ASSERT_TRUE(first.Ok()) << first.Error();
        // Refused even within one process, which is why the holder named in the message is this
        // test's own getpid().
        Result<FolderLock> second = FolderLock::Acquire(folder.Path());
        ASSERT_FALSE(second.Ok());
        EXPECT_THAT(second.Error(), AllOf(HasSubstr(folder.Path().string()),
                                          HasSubstr("in use by another satchel (process " +
                                                    std::to_string(getpid()) + ")")));
    }
    // Both results went out of scope with the block, so the folder can be locked again.
    EXPECT_TRUE(FolderLock::Acquire(folder.Path()).Ok());
}

TEST(FolderLockTest, AMissingFolderIsReportedAsNotWritable) {
    TemporaryFolder folder;
    Result<FolderLock> lock = FolderLock::Acquire(folder / "gone");
    ASSERT_FALSE(lock.Ok());
    EXPECT_THAT(lock.Error(), HasSubstr("cannot write in the data folder"));
}

}  // namespace
}  // namespace satchel

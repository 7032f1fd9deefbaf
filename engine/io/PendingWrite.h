#pragma once
// The two steps of an atomic write, kept apart so that a crash between them can be tested.

#include <filesystem>
#include <string_view>

#include "engine/io/Result.h"

namespace satchel {

/// New bytes for a file, already on disk in a temporary file beside it and waiting to be renamed
/// over it. Until Commit the target keeps its old content; a write that is dropped without Commit
/// removes its temporary file. Each write has a temporary file of its own (NAME.XXXXXX.tmp), so
/// two writes of one file never share one.
class PendingWrite {
public:
    /// Writes the bytes to the temporary file beside the target and flushes them to disk.
    static Result<PendingWrite> Prepare(const std::filesystem::path& target,
                                        std::string_view bytes);

    /// Moves the pending write; it is committed or discarded once, by its last owner.
    PendingWrite(PendingWrite&& other) noexcept;
    PendingWrite& operator=(PendingWrite&& other) noexcept;
    PendingWrite(const PendingWrite&) = delete;
    PendingWrite& operator=(const PendingWrite&) = delete;
    /// Removes the temporary file of a write that was never committed.
    ~PendingWrite();

    /// Renames the temporary file over the target and flushes the folder.
    Status Commit();
    /// The file the bytes are meant for.
    const std::filesystem::path& Target() const { return target; }
    /// Where the bytes wait until Commit.
    const std::filesystem::path& TemporaryPath() const { return temporary; }

    /// Removes the temporary files that writes killed before their commit left in the folder;
    /// only safe while no other process writes there (see FolderLock).
    static void RemoveLeftovers(const std::filesystem::path& folder);

private:
    PendingWrite(std::filesystem::path target, std::filesystem::path temporary);
    void Discard();

    std::filesystem::path target;
    std::filesystem::path temporary;
    bool pending = false;
};

}  // namespace satchel

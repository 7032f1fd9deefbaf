#pragma once
// One writer per data folder: two games saving into one folder would tear each other's files.

#include <filesystem>
#include <string_view>

#include "engine/io/Result.h"

namespace satchel {

/// Exclusive use of a folder by this process, held from Acquire until the object goes away (or
/// the process ends, however it ends: the system drops the lock with the process).
class FolderLock {
public:
    /// The file in the folder that carries the lock and the holder's process id.
    static constexpr std::string_view FileName = "satchel.lock";

    /// Takes the folder. Fails when another process holds it, or when the folder cannot be
    /// written (a read-only folder is found here, before anything else is written).
    static Result<FolderLock> Acquire(const std::filesystem::path& folder);

    /// Moves the lock; it is released once, by its last owner.
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    /// Releases the folder.
    ~FolderLock();

private:
    explicit FolderLock(int handle) : handle(handle) {}
    void Release();

    int handle = -1;
};

}  // namespace satchel

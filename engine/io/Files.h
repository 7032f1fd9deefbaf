#pragma once
// Whole-file access: files are read in one piece and replaced in one piece, never edited.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/Result.h"

namespace satchel {

/// Reads, writes and removes whole files. Writes are atomic (see PendingWrite).
class Files {
public:
    /// The whole content of the file, or why it cannot be read.
    static Result<std::string> ReadAll(const std::filesystem::path& path);
    /// Replaces the file with the bytes so that a crash leaves either the old or the new file.
    static Status WriteAll(const std::filesystem::path& path, std::string_view bytes);
    /// True when something exists at the path.
    static bool Exists(const std::filesystem::path& path);
    /// Removes the file; removing a file that is not there succeeds.
    static Status Remove(const std::filesystem::path& path);
    /// Flushes the entries of the folder holding the path to disk, so that renames and removals
    /// survive a power cut.
    static Status FlushFolderOf(const std::filesystem::path& path);
};

}  // namespace satchel

#pragma once
// A file that keeps its previous versions, for data a damaged write must not lose (the save game).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Result.h"

namespace satchel {

/// The copy of a rotated file that a load settled on.
struct LoadedVersion {
    /// The bytes of that copy.
    std::string bytes;
    /// Which copy it is: 0 the newest, 1 the one before, 2 the oldest.
    int age = 0;
    /// Empty when the newest copy was used; otherwise one line saying which copy was used
    /// instead and why the newer ones were not.
    std::string warning;
};

/// A file kept with its two previous versions beside it: NAME, NAME.1 (the previous) and NAME.2
/// (the one before). Every save pushes the versions down by one; a load takes the newest copy
/// that can be read and passes the caller's check.
class RotatedFile {
public:
    /// How many previous versions are kept beside the file.
    static constexpr int KeptVersions = 2;
    /// Decides whether a copy is usable; the failure says why not. Called with the copy's bytes
    /// and its path.
    using VersionCheck = std::function<Status(const std::string&, const std::filesystem::path&)>;

    /// The rotated file at this path (NAME); its versions live beside it.
    explicit RotatedFile(std::filesystem::path path);

    /// The newest copy's path (NAME).
    const std::filesystem::path& Path() const { return path; }
    /// The path of a copy by age: 0 is NAME, 1 is NAME.1, 2 is NAME.2.
    std::filesystem::path VersionPath(int age) const;
    /// True when any copy exists.
    bool Exists() const;
    /// Writes the bytes as the newest copy; the former newest becomes NAME.1 and NAME.1 becomes
    /// NAME.2. At every moment of the save NAME holds a complete file.
    Status Save(std::string_view bytes) const;
    /// The newest copy that can be read and passes the check (any readable copy when the check is
    /// empty), or a failure listing why each copy was refused.
    Result<LoadedVersion> Load(const VersionCheck& check = {}) const;
    /// Removes every copy.
    Status Remove() const;

private:
    Status PushVersionsDown() const;
    Result<std::string> ReadVersion(int age, const VersionCheck& check) const;

    std::filesystem::path path;
};

}  // namespace satchel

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

/// The steps of a save, in the order they run.
enum class SaveStep {
    WriteNew,       // the new bytes go to a temporary file and are flushed
    LinkPrevious,   // the current newest gets a second name beside it (a hard link)
    CopyPrevious,   // where hard links fail, that second name is a copy instead
    Commit,         // the temporary file replaces the newest
    ShiftPrevious,  // NAME.1 becomes NAME.2
    PlacePrevious,  // the former newest becomes NAME.1
};

/// A file kept with its two previous versions beside it: NAME, NAME.1 (the previous) and NAME.2
/// (the one before). A save writes the new version in full before any old one moves, so a save
/// that fails leaves every copy as it was, and one killed at any moment leaves NAME readable and
/// never the same file as NAME.1. A load takes the newest copy that can be read and passes the
/// caller's check, and moves the newer copies it refused aside (NAME.unreadable), so that the
/// next saves never rotate a known-bad copy in place of a good one.
class RotatedFile {
public:
    /// How many previous versions are kept beside the file.
    static constexpr int KeptVersions = 2;
    /// Makes a step fail as if the system had refused it (true: fail); for tests of every step.
    using FaultInjector = std::function<bool(SaveStep)>;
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
    /// The path a refused copy of this age is moved to.
    std::filesystem::path AsidePath(int age) const;
    /// Writes the bytes as the newest copy; the former newest becomes NAME.1 and NAME.1 becomes
    /// NAME.2 (a missing copy leaves no gap: the existing ones move up). At every moment of the
    /// save NAME holds a complete file.
    Status Save(std::string_view bytes) const;
    /// The newest copy that can be read and passes the check (any readable copy when the check is
    /// empty), or a failure listing why each copy was refused. When an older copy is used, the
    /// refused newer ones are moved aside.
    Result<LoadedVersion> Load(const VersionCheck& check = {}) const;
    /// Removes every copy.
    Status Remove() const;
    /// Makes the chosen steps of later saves fail.
    void InjectFaults(FaultInjector injector) { faults = std::move(injector); }

private:
    std::filesystem::path PreviousPath() const;
    Status Refusal(SaveStep step) const;
    Status FinishInterruptedSave() const;
    Status KeepPrevious() const;
    Status MoveOlderVersions() const;
    Result<std::string> ReadVersion(int age, const VersionCheck& check) const;
    std::string MoveAside(int age) const;

    std::filesystem::path path;
    FaultInjector faults;
};

}  // namespace satchel

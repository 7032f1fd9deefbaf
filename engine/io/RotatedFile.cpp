#include "engine/io/RotatedFile.h"

#include <system_error>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/PendingWrite.h"

namespace satchel {

namespace {

// Makes `copy` a second name of `original` (no data is written); file systems without hard links
// get a real copy.
Status KeepCopy(const std::filesystem::path& original, const std::filesystem::path& copy) {
    std::error_code error;
    std::filesystem::create_hard_link(original, copy, error);
    if (!error) return {};
    Result<std::string> bytes = Files::ReadAll(original);
    if (!bytes.Ok()) return Failure{bytes.Error()};
    return Files::WriteAll(copy, bytes.Value());
}

Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) return {};
    return Failure{from.string() + ": cannot rename to " + to.string() + ": " + error.message()};
}

std::string Joined(const std::string& first, const std::string& second) {
    return first.empty() ? second : first + "; " + second;
}

}  // namespace

RotatedFile::RotatedFile(std::filesystem::path path) : path(std::move(path)) {}

std::filesystem::path RotatedFile::VersionPath(int age) const {
    if (age == 0) return path;
    std::filesystem::path version = path;
    version += ".";
    version += std::to_string(age);
    return version;
}

bool RotatedFile::Exists() const {
    for (int age = 0; age <= KeptVersions; ++age) {
        if (Files::Exists(VersionPath(age))) return true;
    }
    return false;
}

Status RotatedFile::Save(std::string_view bytes) const {
    // The new bytes are safe on disk before any old version moves.
    Result<PendingWrite> write = PendingWrite::Prepare(path, bytes);
    if (!write.Ok()) return Failure{write.Error()};
    if (Status pushed = PushVersionsDown(); !pushed.Ok()) return pushed;
    return write.Value().Commit();
}

Status RotatedFile::PushVersionsDown() const {
    for (int age = KeptVersions; age >= 2; --age) {
        if (!Files::Exists(VersionPath(age - 1))) continue;
        if (Status moved = Rename(VersionPath(age - 1), VersionPath(age)); !moved.Ok()) {
            return moved;
        }
    }
    if (!Files::Exists(path)) return {};
    // NAME.1 was moved away above, so it is free; NAME itself stays in place until the commit.
    return KeepCopy(path, VersionPath(1));
}

Result<LoadedVersion> RotatedFile::Load(const VersionCheck& check) const {
    std::string refusals;
    for (int age = 0; age <= KeptVersions; ++age) {
        Result<std::string> bytes = ReadVersion(age, check);
        if (!bytes.Ok()) {
            refusals = Joined(refusals, bytes.Error());
            continue;
        }
        std::string warning;
        if (age > 0) {
            warning = "loaded the older copy " + VersionPath(age).string() + " instead of " +
                      path.string() + ": " + refusals;
        }
        return LoadedVersion{std::move(bytes).Value(), age, std::move(warning)};
    }
    return Failure{"no readable copy of " + path.string() + ": " + refusals};
}

Result<std::string> RotatedFile::ReadVersion(int age, const VersionCheck& check) const {
    std::filesystem::path version = VersionPath(age);
    Result<std::string> bytes = Files::ReadAll(version);
    if (!bytes.Ok() || !check) return bytes;
    if (Status accepted = check(bytes.Value(), version); !accepted.Ok()) {
        return Failure{accepted.Error()};
    }
    return bytes;
}

Status RotatedFile::Remove() const {
    // Oldest first, so that a removal stopped half-way never leaves an old copy as the newest.
    for (int age = KeptVersions; age >= 0; --age) {
        if (Status removed = Files::Remove(VersionPath(age)); !removed.Ok()) return removed;
    }
    return {};
}

}  // namespace satchel

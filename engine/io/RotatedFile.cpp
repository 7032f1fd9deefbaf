#include "engine/io/RotatedFile.h"

#include <system_error>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/PendingWrite.h"

namespace satchel {

namespace {

Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) return {};
    return Failure{from.string() + ": cannot rename to " + to.string() + ": " + error.message()};
}

std::string Joined(const std::string& first, const std::string& second) {
    return first.empty() ? second : first + "; " + second;
}

const char* NameOf(SaveStep step) {
    switch (step) {
        case SaveStep::WriteNew:
            return "writing the new version";
        case SaveStep::LinkPrevious:
            return "linking the previous version";
        case SaveStep::CopyPrevious:
            return "copying the previous version";
        case SaveStep::Commit:
            return "replacing the newest version";
        case SaveStep::ShiftPrevious:
            return "moving the previous version down";
        case SaveStep::PlacePrevious:
            return "placing the previous version";
    }
    return "saving";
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

std::filesystem::path RotatedFile::AsidePath(int age) const {
    std::filesystem::path aside = VersionPath(age);
    aside += ".unreadable";
    return aside;
}

std::filesystem::path RotatedFile::PreviousPath() const {
    std::filesystem::path previous = path;
    previous += ".previous";
    return previous;
}

bool RotatedFile::Exists() const {
    for (int age = 0; age <= KeptVersions; ++age) {
        if (Files::Exists(VersionPath(age))) return true;
    }
    return false;
}

Status RotatedFile::Refusal(SaveStep step) const {
    if (!faults || !faults(step)) return {};
    return Failure{path.string() + ": " + NameOf(step) + " failed (injected fault)"};
}

Status RotatedFile::Save(std::string_view bytes) const {
    // Until the commit the rotation is untouched: a failure up to there changes no copy.
    if (Status refused = Refusal(SaveStep::WriteNew); !refused.Ok()) return refused;
    Result<PendingWrite> write = PendingWrite::Prepare(path, bytes);
    if (!write.Ok()) return Failure{write.Error()};
    if (Status finished = FinishInterruptedSave(); !finished.Ok()) return finished;
    if (Status kept = KeepPrevious(); !kept.Ok()) return kept;
    Status committed = Refusal(SaveStep::Commit);
    if (committed.Ok()) committed = write.Value().Commit();
    if (!committed.Ok()) {
        (void)Files::Remove(PreviousPath());
        return committed;
    }
    // The new version is in place; from here on the older ones only change names.
    return MoveOlderVersions();
}

Status RotatedFile::FinishInterruptedSave() const {
    // A second name that is not NAME itself outlived a save killed after its commit: it holds
    // the version before NAME and still has to take its place as NAME.1.
    std::error_code error;
    if (!Files::Exists(PreviousPath()) ||
        std::filesystem::equivalent(path, PreviousPath(), error)) {
        return {};
    }
    return MoveOlderVersions();
}

Status RotatedFile::KeepPrevious() const {
    // A second name left by a save that was killed before placing it is stale now.
    if (Status removed = Files::Remove(PreviousPath()); !removed.Ok()) return removed;
    if (!Files::Exists(path)) return {};
    std::error_code error;
    if (Refusal(SaveStep::LinkPrevious).Ok()) {
        std::filesystem::create_hard_link(path, PreviousPath(), error);
        if (!error) return Files::FlushFolderOf(path);
    }
    // File systems without hard links get a real copy.
    if (Status refused = Refusal(SaveStep::CopyPrevious); !refused.Ok()) return refused;
    Result<std::string> current = Files::ReadAll(path);
    if (!current.Ok()) return Failure{current.Error()};
    return Files::WriteAll(PreviousPath(), current.Value());
}

Status RotatedFile::MoveOlderVersions() const {
    // The copies that remain, newest first; the first two become NAME.1 and NAME.2.
    std::vector<std::filesystem::path> older;
    if (Files::Exists(PreviousPath())) older.push_back(PreviousPath());
    for (int age = 1; age <= KeptVersions; ++age) {
        if (Files::Exists(VersionPath(age))) older.push_back(VersionPath(age));
    }
    // Oldest slot first, so that each rename frees the name the next one takes.
    for (int age = KeptVersions; age >= 1; --age) {
        if (older.size() < static_cast<size_t>(age) || older[age - 1] == VersionPath(age)) {
            continue;
        }
        SaveStep step = age == 1 ? SaveStep::PlacePrevious : SaveStep::ShiftPrevious;
        if (Status refused = Refusal(step); !refused.Ok()) return refused;
        if (Status moved = Rename(older[age - 1], VersionPath(age)); !moved.Ok()) return moved;
    }
    return Files::FlushFolderOf(path);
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
            for (int refused = 0; refused < age; ++refused) {
                warning += MoveAside(refused);
            }
        }
        return LoadedVersion{std::move(bytes).Value(), age, std::move(warning)};
    }
    return Failure{"no readable copy of " + path.string() + ": " + refusals};
}

std::string RotatedFile::MoveAside(int age) const {
    if (!Files::Exists(VersionPath(age))) return "";
    Status moved = Rename(VersionPath(age), AsidePath(age));
    if (!moved.Ok()) return "; " + moved.Error();
    return "; kept the refused copy as " + AsidePath(age).string();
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
    return Files::Remove(PreviousPath());
}

}  // namespace satchel

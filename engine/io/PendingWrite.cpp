/*
 * Replaces a file in two steps: Prepare writes and flushes the new bytes to a temporary file
 * beside the target, then Commit renames it over the target and flushes the folder. Until the
 * rename the old target is untouched. The pending flag marks the object that still owns a
 * temporary file; moves hand it over, and Discard deletes the file if the write is dropped
 * uncommitted.
 */
#include "engine/io/PendingWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/SystemFailure.h"

namespace satchel {

namespace {

// write may accept only part of the bytes, so the loop drops that part and goes on with the rest.
bool WriteFully(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t count = ::write(file, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::string_view UniqueMarker = ".XXXXXX";

// NAME.XXXXXX.tmp, with the six letters or digits that mkostemps chose.
bool IsTemporaryName(std::string_view name) {
    size_t length = UniqueMarker.size() + TemporarySuffix.size();
    // A bare ".AbC123.tmp" has exactly 11 characters and is rejected, since a temporary name
    // starts with its target's name.
    if (name.size() <= length || !name.ends_with(TemporarySuffix)) return false;
    std::string_view marker = name.substr(name.size() - length, UniqueMarker.size());
    return marker[0] == '.' && std::all_of(marker.begin() + 1, marker.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

// Writes and flushes the bytes into a fresh, uniquely named file whose name `path` holds as a
// pattern on entry and as the real name on return; the error is errno's value, and a failed
// write leaves no file.
int WriteDurably(std::string& path, std::string_view bytes) {
    // The suffix length tells mkostemps that the X's end before ".tmp"; it overwrites them in
    // path's own buffer.
    int file = ::mkostemps(path.data(), static_cast<int>(TemporarySuffix.size()), O_CLOEXEC);
    if (file < 0) return errno;
    // The flush must precede Commit's rename, or a power cut could leave the target with
    // incomplete content.
    bool written = WriteFully(file, bytes) && ::fsync(file) == 0;
    int error = errno;
    // A close error counts only when the steps before it worked, so the first error is the one
    // reported.
    if (::close(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) ::unlink(path.c_str());
    return written ? 0 : error;
}

}  // namespace

Result<PendingWrite> PendingWrite::Prepare(const std::filesystem::path& target,
                                           std::string_view bytes) {
    std::string temporary =
        target.string() + std::string(UniqueMarker) + std::string(TemporarySuffix);
    if (int error = WriteDurably(temporary, bytes); error != 0) {
        return SystemFailure(target, "cannot write the temporary file " + temporary, error);
    }
    return PendingWrite(target, std::move(temporary));
}

PendingWrite::PendingWrite(std::filesystem::path target, std::filesystem::path temporary)
    : target(std::move(target)), temporary(std::move(temporary)), pending(true) {}

PendingWrite::PendingWrite(PendingWrite&& other) noexcept
    : target(std::move(other.target)),
      temporary(std::move(other.temporary)),
      pending(std::exchange(other.pending, false)) {}

PendingWrite& PendingWrite::operator=(PendingWrite&& other) noexcept {
    if (this != &other) {
        // Must run before the names are overwritten, while this object's own temporary can still
        // be found.
        Discard();
        target = std::move(other.target);
        temporary = std::move(other.temporary);
        pending = std::exchange(other.pending, false);
    }
    return *this;
}

PendingWrite::~PendingWrite() {
    Discard();
}

Status PendingWrite::Commit() {
    if (!pending) return Failure{target.string() + ": the write was already committed"};
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        Discard();
        return SystemFailure(target, "cannot replace it with " + temporary.string(), error);
    }
    // The temporary name is gone after the rename, so nothing is left to discard, even if the
    // folder flush fails.
    pending = false;
    return Files::FlushFolderOf(target);
}

// Call this while no write is pending in the folder: a live temporary matches the same name
// pattern and would be deleted too.
void PendingWrite::RemoveLeftovers(const std::filesystem::path& folder) {
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) return;
    while (const dirent* entry = ::readdir(entries)) {
        if (entry->d_type == DT_REG && IsTemporaryName(entry->d_name)) {
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

void PendingWrite::Discard() {
    if (pending) ::unlink(temporary.c_str());
    pending = false;
}

}  // namespace satchel

/*
 * Reads, replaces and removes whole files through POSIX calls and hands failures back as values.
 * WriteAll leaves the work to PendingWrite, which calls back into FlushFolderOf after its rename.
 * Remove calls it too, because a changed folder entry is only sure to be on disk once the folder
 * itself is flushed.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/io/PendingWrite.h"
#include "engine/io/SystemFailure.h"

namespace satchel {

namespace {

// A bare name such as "save.json" has an empty parent path, which open would reject, so it maps to
// the current folder.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

Result<std::string> Files::ReadAll(const std::filesystem::path& path) {
    int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return SystemFailure(path, "cannot open", errno);
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(file, buffer, sizeof buffer);
        if (count == 0) break;
        // A signal interrupted the read before any data arrived, so try again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            // close may overwrite errno, so it is saved first.
            int error = errno;
            ::close(file);
            return SystemFailure(path, "cannot read", error);
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
    ::close(file);
    return bytes;
}

Status Files::WriteAll(const std::filesystem::path& path, std::string_view bytes) {
    Result<PendingWrite> write = PendingWrite::Prepare(path, bytes);
    if (!write.Ok()) return Failure{write.Error()};
    return write.Value().Commit();
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return std::filesystem::exists(path, error);
}

Status Files::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) {
        // Nothing was removed, so there is no folder change to flush.
        if (errno == ENOENT) return {};
        return SystemFailure(path, "cannot remove", errno);
    }
    return FlushFolderOf(path);
}

Status Files::FlushFolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = FolderOf(path);
    int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return SystemFailure(folder, "cannot open the folder to flush it", errno);
    // Some file systems cannot flush a folder; their renames are as safe as they get.
    bool flushed = ::fsync(handle) == 0 || errno == EINVAL;
    int error = errno;
    ::close(handle);
    if (!flushed) return SystemFailure(folder, "cannot flush the folder", error);
    return {};
}

}  // namespace satchel

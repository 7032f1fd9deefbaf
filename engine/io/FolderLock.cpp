#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "engine/io/SystemFailure.h"

namespace satchel {

namespace {

// The holder's process id as it wrote it, for the message.
std::string HolderOf(int handle) {
    char digits[24] = {};
    ssize_t count = ::pread(handle, digits, sizeof digits - 1, 0);
    std::string holder(digits, count > 0 ? static_cast<size_t>(count) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder.find_first_not_of("0123456789") == std::string::npos ? holder : std::string();
}

void WriteHolder(int handle) {
    std::string pid = std::to_string(::getpid()) + "\n";
    // Only a hint for the next instance's message: failing to write it changes nothing.
    if (::ftruncate(handle, 0) == 0) {
        [[maybe_unused]] ssize_t written = ::pwrite(handle, pid.data(), pid.size(), 0);
    }
}

}  // namespace

Result<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / FileName;
    int handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (handle < 0) return SystemFailure(folder, "cannot write in the data folder", errno);
    // Opening an existing lock file needs no right on the folder; writing the saves does.
    if (::access(folder.c_str(), W_OK) != 0) {
        int error = errno;
        ::close(handle);
        return SystemFailure(folder, "cannot write in the data folder", error);
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        std::string holder = error == EWOULDBLOCK ? HolderOf(handle) : std::string();
        ::close(handle);
        if (error != EWOULDBLOCK) return SystemFailure(file, "cannot lock", error);
        return Failure{folder.string() + ": the data folder is in use by another satchel" +
                       (holder.empty() ? "" : " (process " + holder + ")")};
    }
    WriteHolder(handle);
    return FolderLock(handle);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : handle(std::exchange(other.handle, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        handle = std::exchange(other.handle, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    Release();
}

void FolderLock::Release() {
    // The file stays: removing it would let a third instance lock a fresh file while a second
    // still waits on the old one.
    if (handle >= 0) ::close(handle);
    handle = -1;
}

}  // namespace satchel

#include "engine/io/PendingWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/SystemFailure.h"

namespace satchel {

namespace {

bool WriteFully(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t count = ::write(file, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

// Writes and flushes the bytes into a fresh file at path; the error is errno's value.
int WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return errno;
    bool written = WriteFully(file, bytes) && ::fsync(file) == 0;
    int error = errno;
    if (::close(file) != 0 && written) return errno;
    return written ? 0 : error;
}

}  // namespace

Result<PendingWrite> PendingWrite::Prepare(const std::filesystem::path& target,
                                           std::string_view bytes) {
    std::filesystem::path temporary = TemporaryPathFor(target);
    if (int error = WriteDurably(temporary, bytes); error != 0) {
        ::unlink(temporary.c_str());
        return SystemFailure(target, "cannot write the temporary file " + temporary.string(),
                             error);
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
    pending = false;
    return Files::FlushFolderOf(target);
}

std::filesystem::path PendingWrite::TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

void PendingWrite::Discard() {
    if (pending) ::unlink(temporary.c_str());
    pending = false;
}

}  // namespace satchel

#pragma once
// Turns a failed system call into the one-line failure the caller logs.

#include <filesystem>
#include <string_view>

#include "engine/io/Result.h"

namespace satchel {

/// "PATH: ACTION: REASON", the reason being the system's text for the errno value.
Failure SystemFailure(const std::filesystem::path& path, std::string_view action, int error);

}  // namespace satchel

/*
 * Creates a uniquely named folder on construction, can open and install it as the data folder, and
 * deletes it on destruction.
 */
#include "tests/engine/io/TemporaryFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/io/DataFolder.h"

namespace satchel {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "satchel-io-XXXXXX").string();
    // Replaces the X characters in the string itself, which then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    path = pattern;
}

bool TemporaryFolder::InstallAsDataFolder() const {
    Result<DataFolder> opened = DataFolder::Open(path);
    if (!opened.Ok()) return false;
    DataFolder::Install(opened.Value());
    return true;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps the destructor from throwing.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

}  // namespace satchel

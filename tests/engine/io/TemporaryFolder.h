#pragma once
// A fresh empty folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string_view>

namespace satchel {

/// An empty folder under the system's temporary folder that lives as long as the object.
class TemporaryFolder {
public:
    /// Creates the folder.
    TemporaryFolder();
    /// Removes the folder and its content.
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// The folder itself.
    const std::filesystem::path& Path() const { return path; }
    /// Makes the folder the game's data folder; false when it cannot be opened as one.
    bool InstallAsDataFolder() const;
    /// A path in the folder.
    std::filesystem::path operator/(std::string_view name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace satchel

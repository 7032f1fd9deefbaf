#pragma once
// The per-user folder holding everything the game writes: saves, safe box pages, logs.

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/io/Result.h"

namespace satchel {

/// The per-user data folder; the game asks it for the path of each of its files.
class DataFolder {
public:
    /// The name of the folder under $XDG_DATA_HOME or ~/.local/share.
    static constexpr std::string_view FolderName = "satchel";

    /// Where the folder is: the --data-dir option when given, else $SATCHEL_DATA_DIR, else
    /// $XDG_DATA_HOME/satchel, else ~/.local/share/satchel (empty variables count as unset).
    /// The path is made absolute.
    static Result<std::filesystem::path> Locate(
        const std::optional<std::filesystem::path>& dataDirOption);
    /// Locates the folder and creates it, with its parents, when missing.
    static Result<DataFolder> Open(const std::optional<std::filesystem::path>& dataDirOption);

    /// The folder the game uses: the one installed by the program, else the default location
    /// (opened on first use).
    static const DataFolder& Current();
    /// Makes this the folder the game uses.
    static void Install(DataFolder folder);

    /// The folder itself.
    const std::filesystem::path& Root() const { return root; }
    /// The path of a file of this name in the folder.
    std::filesystem::path PathOf(std::string_view fileName) const;

private:
    explicit DataFolder(std::filesystem::path root);
    static DataFolder OpenOrLocate();

    std::filesystem::path root;
};

}  // namespace satchel

#pragma once
// Where the game's content files are.

#include <filesystem>

namespace satchel {

/// The assets folder: $SATCHEL_ASSETS_DIR when set, else the assets of the source tree the
/// program was built from.
class AssetsFolder {
public:
    /// The folder to load content and sprites from.
    static std::filesystem::path Locate();
};

}  // namespace satchel

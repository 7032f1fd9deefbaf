#pragma once
// The content check of `satchel --check-data`.

#include <filesystem>
#include <ostream>

#include "src/content/DestinationLoader.h"

namespace satchel {

/// Loads every asset headless and prints each problem.
class ContentCheck {
public:
    /// Loads the assets folder, prints every problem on its own line to `out` and returns
    /// true when there was none; every destination must name a scene `knownScene` knows.
    static bool Run(const std::filesystem::path& assetsFolder, std::ostream& out,
                    const DestinationLoader::SceneCheck& knownScene);
};

}  // namespace satchel

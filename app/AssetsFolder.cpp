/*
 * Lets an environment variable override the built-in content folder.
 */
#include "app/AssetsFolder.h"

#include <cstdlib>

namespace satchel {

std::filesystem::path AssetsFolder::Locate() {
    const char* named = std::getenv("SATCHEL_ASSETS_DIR");
    // A variable set but empty counts as unset.
    if (named && *named) return named;
    return SATCHEL_BUILT_ASSETS_DIR;
}

}  // namespace satchel

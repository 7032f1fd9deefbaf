/*
 * Takes the errno value as an argument, so later calls here cannot change it.
 */
#include "engine/io/SystemFailure.h"

#include <cstring>
#include <string>

namespace satchel {

Failure SystemFailure(const std::filesystem::path& path, std::string_view action, int error) {
    return Failure{path.string() + ": " + std::string(action) + ": " + std::strerror(error)};
}

}  // namespace satchel

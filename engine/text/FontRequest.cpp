/*
 * Builds a font request from the program's path and the environment.
 */
#include "engine/text/FontRequest.h"

#include <cstdlib>
#include <utility>

namespace satchel::text {

FontRequest FontRequest::FromEnvironment(std::string programPath) {
    FontRequest request;
    request.path = std::move(programPath);
    // std::getenv returns null for an unset variable, leaving environmentPath empty.
    if (const char* named = std::getenv("SATCHEL_FONT")) request.environmentPath = named;
    return request;
}

}  // namespace satchel::text

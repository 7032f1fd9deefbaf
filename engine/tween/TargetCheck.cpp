/*
 * Turns a null pointer into one logged error and a true result, so a factory can return early.
 */
#include "engine/tween/TargetCheck.h"

#include <string>

#include "engine/core/Log.h"

namespace satchel {

bool TargetCheck::Missing(const void* target, std::string_view factory, std::string_view what) {
    if (target) return false;
    Log::Error("[Tween] " + std::string(factory) + ": the " + std::string(what) + " is missing.");
    return true;
}

}  // namespace satchel

#pragma once
// The one error line a tween factory writes when the object to animate is missing.

#include <string_view>

namespace satchel {

/// Checks the object handed to a tween factory.
class TargetCheck {
public:
    /// True (after logging "[Tween] Factory: the what is missing.") when `target` is null.
    static bool Missing(const void* target, std::string_view factory, std::string_view what);
};

}  // namespace satchel
